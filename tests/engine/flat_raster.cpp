/*
 * Draws a draw list's flat triangles into an image in memory and saves such an image as a PNG.
 * RasterizeFlat walks the batches in list order and passes each triple of indices to Triangle,
 * which clips, interpolates, samples the picture and blends over what is already there, so later
 * triangles cover earlier ones. WritePng packs the rows into a zlib stream of stored blocks and
 * wraps it in chunks with their checksums. Drawing counts y up from the bottom while the pixels
 * are stored from the top row down, and Triangle does the flip.
 */
#include "flat_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace {
glm::vec4 Sample(const Image& image, glm::vec2 uv) {
    // Texel centres lie at half positions, hence the 0.5. With a width of 8, u = 0.5 gives x =
    // 3.5, an even mix of texels 3 and 4.
    const float x = uv.x * static_cast<float>(image.width) - 0.5f;
    const float y = uv.y * static_cast<float>(image.height) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto texel = [&](int tx, int ty) {
        // Repeats the border texels, since the neighbours of a sample near the edge can fall
        // outside the image.
        tx = std::clamp(tx, 0, image.width - 1);
        ty = std::clamp(ty, 0, image.height - 1);
        const std::uint8_t* p = &image.pixels[(std::size_t(ty) * image.width + tx) * 4];
        // Premultiplied for filtering, so that transparent texels do not darken the edges.
        const float a = p[3] / 255.0f;
        return glm::vec4{p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    };
    const glm::vec4 top = glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx);
    const glm::vec4 bottom = glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx);
    const glm::vec4 premultiplied = glm::mix(top, bottom, fy);
    // With no coverage there is no colour to recover, and the division below would be by zero.
    if (premultiplied.a <= 0) return glm::vec4{0};
    return {glm::vec3(premultiplied) / premultiplied.a, premultiplied.a};
}

// Twice the signed area of the triangle a, b, p: positive if p lies to the left of the line from a
// to b with y up, zero if it is on the line.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void Triangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const Image* image, const PixelRect& clip,
              RasterImage& target) {
    const float area = Edge(a.position, b.position, c.position);
    // Skips triangles without area, because the weights below are divided by it.
    if (std::abs(area) < 1e-8f) return;
    float minX = std::min({a.position.x, b.position.x, c.position.x});
    float maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y});
    float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (clip.width > 0 && clip.height > 0) {
        minX = std::max(minX, clip.x);
        minY = std::max(minY, clip.y);
        maxX = std::min(maxX, clip.x + clip.width);
        maxY = std::min(maxY, clip.y + clip.height);
    }
    // Rounds outwards and keeps to the target, so every index below is valid. A triangle wholly
    // outside gives an empty range and draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(target.width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            // The rounded range can take in pixels just outside the clip, so the centre is tested
            // too: with clip.x = 10.6, pixel 10 is in the range but its centre at 10.5 is not. A
            // clip without width or height means no clipping.
            if (clip.width > 0 && clip.height > 0 &&
                (p.x < clip.x || p.x > clip.x + clip.width || p.y < clip.y || p.y > clip.y + clip.height)) {
                continue;
            }
            // Each weight is the share of the part opposite its corner, and the three add up to 1.
            // Dividing by the signed area makes them positive inside for either winding.
            const float wa = Edge(b.position, c.position, p) / area;
            const float wb = Edge(c.position, a.position, p) / area;
            const float wc = Edge(a.position, b.position, p) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const glm::vec4 vertex =
                (glm::vec4(a.color) * wa + glm::vec4(b.color) * wb + glm::vec4(c.color) * wc) / 255.0f;
            glm::vec4 color = vertex;
            if (image) color *= Sample(*image, a.uv * wa + b.uv * wb + c.uv * wc);
            // Flips y: in an image 4 pixels high, y = 0 is stored in row 3.
            glm::u8vec4& pixel = target.pixels[std::size_t(target.height - 1 - y) * target.width + x];
            const glm::vec4 under = glm::vec4(pixel) / 255.0f;
            const glm::vec3 rgb = glm::vec3(color) * color.a + glm::vec3(under) * (1 - color.a);
            const float alpha = color.a + under.a * (1 - color.a);
            // Adding 0.5 rounds to the nearest value instead of down. White with alpha 51 (0.2)
            // over opaque black gives 0.2 * 255 + 0.5 = 51.5, stored as 51.
            pixel = glm::u8vec4(glm::clamp(glm::vec4(rgb, alpha), 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

// The CRC-32 that PNG uses, one table lookup per byte. Because the value is inverted on the way in
// and out, passing an earlier result as crc continues it over further data.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Built once, on the first call; entry n is the remainder for the single byte n.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, the order PNG uses for its numbers: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum below covers the type and the data. The
    // type must have at least four characters.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, Crc(typed.data(), typed.size()));
}
}  // namespace

void RasterizeFlat(const DrawList& list, RasterImage& target) {
    for (const FlatBatch& batch : list.flatBatches) {
        // Written as i + 2 < indexCount so that an empty batch does not wrap around below zero.
        // Indices left over after the last full triple are ignored.
        for (std::uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
            const auto index = [&](std::uint32_t k) { return list.flatIndices[batch.firstIndex + i + k]; };
            Triangle(list.flatVertices[index(0)], list.flatVertices[index(1)], list.flatVertices[index(2)], batch.image,
                     batch.clip, target);
        }
    }
}

bool WritePng(const std::string& path, const RasterImage& image) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 p = image.pixels[std::size_t(y) * image.width + x];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    // The two-byte zlib header. The stored blocks follow, and then the checksum of the raw bytes.
    std::vector<std::uint8_t> deflated{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        // Adler-32. Reducing at each byte keeps both sums below 65521, so they cannot overflow and
        // each fits in 16 bits.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length has 16 bits, hence at most 65535 bytes each. An image of 100 x 200
    // has 200 * 401 = 80200 raw bytes, which makes blocks of 65535 and 14665. With no bytes at
    // all, at == 0 still lets one empty final block through.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        // The lowest bit marks the last block, and the two zero bits above it mean stored. The
        // length follows low byte first, then its complement, which decoders compare with it.
        deflated.push_back(at + length >= raw.size() ? 1 : 0);
        deflated.push_back(static_cast<std::uint8_t>(length));
        deflated.push_back(static_cast<std::uint8_t>(length >> 8));
        deflated.push_back(static_cast<std::uint8_t>(~length));
        deflated.push_back(static_cast<std::uint8_t>(~length >> 8));
        deflated.insert(deflated.end(), raw.begin() + at, raw.begin() + at + length);
        if (length == 0) break;
    }
    Put32(deflated, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    // 8 bits per channel, colour type 6 for RGBA, then the standard compression and filter methods
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", deflated);
    Chunk(png, "IEND", {});
    // Binary, since translating line ends would damage the data on some platforms.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}
