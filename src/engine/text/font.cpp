/*
 * Loads a FreeType face, answers metric queries from it and packs glyph bitmaps into one RGBA
 * atlas. Metrics are read in font units and cached per em, apart from any pixel size. A glyph
 * request goes through the `_glyphs` cache first; on a miss the outline is loaded, optionally
 * emboldened and stroked, rendered, given a place by the shelf packer and copied in. The atlas
 * doubles when it runs out of room, and at its largest size it is emptied instead, which drops
 * every cached glyph and raises the generation.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "engine/log/log.h"

namespace {
constexpr int InitialAtlasSize = 512;
constexpr int MaxAtlasSize = 2048;
constexpr int Padding = 1;  // empty pixels around each glyph, so that filtering never bleeds

// Packs the request into separate bit ranges: the code in bits 0 to 20 (enough for U+10FFFF), the
// size in 21 to 32, the outline in 33 to 40 and bold in 41. A wider field would need the shifts
// after it moved, or different glyphs would share a key.
std::uint64_t GlyphKey(char32_t code, int pixelSize, int outline, bool bold) {
    return static_cast<std::uint64_t>(code) | (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 21) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 33) | (static_cast<std::uint64_t>(bold) << 41);
}
}  // namespace

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    int pixelSize = 0;

    // The stroker and the face both belong to the library, so they go first. The null checks let a
    // half-finished `Load` clean up when it throws.
    ~Library() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::unique_ptr<Font> Font::Load(const std::string& path) {
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0) throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(library->library, path.c_str(), 0, &library->face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {}: is the build's assets folder complete?", path));
    }
    FT_Stroker_New(library->library, &library->stroker);
    return std::unique_ptr<Font>(new Font(std::move(library)));
}

Font::Font(std::unique_ptr<Library> library) : _library(std::move(library)) {
    const FT_Face face = _library->face;
    const float em = static_cast<float>(face->units_per_EM);
    _ascender = static_cast<float>(face->ascender) / em;
    _descender = static_cast<float>(face->descender) / em;
    _lineHeight = static_cast<float>(face->height) / em;
    _atlas.Resize(InitialAtlasSize, InitialAtlasSize);
}

Font::~Font() = default;

// With `FT_LOAD_NO_SCALE` the advance comes in font units, so 1024 in a face of 2048 units per em
// gives 0.5. A glyph that fails to load is cached as 0 and not tried again.
float Font::Advance(char32_t code) const {
    if (auto found = _advances.find(code); found != _advances.end()) return found->second;
    const FT_Face face = _library->face;
    float advance = 0;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
        advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    _advances.emplace(code, advance);
    return advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const FT_Face face = _library->face;
    if (!FT_HAS_KERNING(face)) return 0;
    // The order of the pair matters: the left character fills the high 32 bits, so "AV" and "VA"
    // are cached apart.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    if (auto found = _kerning.find(key); found != _kerning.end()) return found->second;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &delta);
    const float kerning = static_cast<float>(delta.x) / static_cast<float>(face->units_per_EM);
    _kerning.emplace(key, kerning);
    return kerning;
}

// The returned reference stays valid while other glyphs are added, since an `unordered_map` keeps
// its elements in place, but a later call that clears the atlas leaves it dangling. Failures are
// cached too, as a glyph of zero size.
const Font::Glyph& Font::Rasterize(char32_t code, int pixelSize, int outline, bool bold) {
    // Clamping to the widths of the key's fields keeps `GlyphKey` from cutting off high bits and
    // mixing up two sizes.
    pixelSize = std::clamp(pixelSize, 1, 0xFFF);
    outline = std::clamp(outline, 0, 0xFF);
    const std::uint64_t key = GlyphKey(code, pixelSize, outline, bold);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    Library& ft = *_library;
    if (ft.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(pixelSize));
        ft.pixelSize = pixelSize;
    }
    Glyph glyph;
    FT_Glyph image = nullptr;
    const FT_UInt index = FT_Get_Char_Index(ft.face, code);
    if (FT_Load_Glyph(ft.face, index, FT_LOAD_TARGET_LIGHT) == 0 && ft.face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (bold) {
            // FreeType counts outline distances in 1/64 pixel. At 50 pixels the strength is 0.04 *
            // 64 * 50 = 128, so the glyph grows 2 pixels wider and 1 pixel taller.
            const auto strength =
                static_cast<FT_Pos>(std::lround(BoldWidening * 64.0f * static_cast<float>(pixelSize)));
            FT_Outline_EmboldenXY(&ft.face->glyph->outline, strength, strength / 2);
        }
        // Takes a copy out of the face's glyph slot, which the next load overwrites. The copy is
        // owned here; the stroke and bitmap steps replace it in place, and whichever form is left
        // is freed at the end.
        FT_Get_Glyph(ft.face->glyph, &image);
    }
    if (image && outline > 0) {
        FT_Stroker_Set(ft.stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&image, ft.stroker, 1);
    }
    if (image && FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.left = bitmapGlyph->left;
        glyph.top = bitmapGlyph->top;
        if (glyph.width > 0 && glyph.height > 0) {
            // The size test comes before any packing, so one oversized glyph cannot make the atlas
            // be cleared for nothing.
            const bool fits = glyph.width + Padding <= MaxAtlasSize && glyph.height + Padding <= MaxAtlasSize;
            bool placed = fits && Reserve(glyph.width, glyph.height, glyph.x, glyph.y);
            if (fits && !placed) {
                Log::Warning("The glyph atlas is full; starting it afresh");
                // This also empties `_glyphs`, so the new glyph must be added to the map only
                // after this point, as the end of the method does.
                Clear();
                placed = Reserve(glyph.width, glyph.height, glyph.x, glyph.y);
            }
            if (!placed) glyph.width = glyph.height = 0;  // larger than any atlas: drawn as nothing
            for (int row = 0; row < glyph.height; ++row) {
                // Rows are stepped by `pitch`, as FreeType may pad them beyond the glyph's width.
                const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                std::uint8_t* target =
                    &_atlas.pixels[(static_cast<std::size_t>(glyph.y + row) * _atlas.width + glyph.x) * 4];
                for (int column = 0; column < glyph.width; ++column) {
                    target[column * 4 + 0] = 255;
                    target[column * 4 + 1] = 255;
                    target[column * 4 + 2] = 255;
                    target[column * 4 + 3] = source[column];
                }
            }
            ++_atlas.version;
        }
    }
    if (image) FT_Done_Glyph(image);
    return _glyphs.emplace(key, glyph).first->second;
}

// Fills shelves from left to right, each as tall as its tallest glyph. In a 512-pixel atlas with
// `_shelfX` at 500, a glyph 20 wide needs 21, so it opens a new shelf below. When that does not
// fit either, the atlas doubles and the loop tries again; false means it is already at its
// largest.
bool Font::Reserve(int width, int height, int& x, int& y) {
    width += Padding;
    height += Padding;
    while (true) {
        if (_shelfX + width > _atlas.width) {
            _shelfX = 0;
            _shelfY += _shelfHeight;
            _shelfHeight = 0;
        }
        if (_shelfY + height <= _atlas.height && _shelfX + width <= _atlas.width) break;
        // Checking the width is enough, because the atlas starts square and both sides double
        // together.
        if (_atlas.width >= MaxAtlasSize) return false;
        // Doubling keeps every glyph at its pixel position; texture coordinates are computed when drawn.
        Image grown;
        grown.Resize(_atlas.width * 2, _atlas.height * 2);
        for (int row = 0; row < _atlas.height; ++row) {
            std::memcpy(&grown.pixels[static_cast<std::size_t>(row) * grown.width * 4],
                        &_atlas.pixels[static_cast<std::size_t>(row) * _atlas.width * 4],
                        static_cast<std::size_t>(_atlas.width) * 4);
        }
        grown.version = _atlas.version + 1;
        _atlas = std::move(grown);
    }
    x = _shelfX + Padding;
    y = _shelfY + Padding;
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

void Font::Clear() {
    _glyphs.clear();
    // The version is carried across the reset and raised, so the emptied atlas never shows the
    // same version as the one before it.
    const std::uint32_t version = _atlas.version;
    _atlas.Resize(InitialAtlasSize, InitialAtlasSize);
    _atlas.version = version + 1;
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}
