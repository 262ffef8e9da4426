#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/image.h"

/// One font face, with its glyphs rasterized on demand into a single growing atlas.
///
/// Metrics are per em: multiply by the font size. They come from the unhinted outlines, so a measurement
/// does not depend on the pixel size the text is drawn at; only drawing needs the atlas.
class Font {
public:
    /// Reads a font file; throws `std::runtime_error` naming the file when it cannot.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative: below the baseline
    float LineHeight() const { return _lineHeight; }
    /// Horizontal advance of a character, per em.
    float Advance(char32_t code) const;
    /// How much closer (negative) or farther a pair of characters is set than their advances say, per em.
    float Kerning(char32_t left, char32_t right) const;

    /// A rasterized glyph in the atlas. `left` and `top` place the bitmap's top-left corner relative to
    /// the pen on the baseline, in pixels (y up).
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };
    /// The glyph of a character at a pixel size: filled, or as an outline ring `outline` pixels wide.
    /// Rasterizes it on first use; may grow the atlas or, when it is full, start it afresh.
    const Glyph& Rasterize(char32_t code, int pixelSize, int outline, bool bold);

    /// White glyph coverage in the alpha channel, so that the vertex colour tints it.
    const Image& Atlas() const { return _atlas; }
    /// Changes whenever the atlas is cleared, which invalidates every glyph rasterized before.
    std::uint32_t AtlasGeneration() const { return _generation; }
    /// How much a bold glyph is widened, per em.
    static constexpr float BoldWidening = 0.04f;

private:
    struct Library;
    explicit Font(std::unique_ptr<Library> library);
    bool Reserve(int width, int height, int& x, int& y);
    void Clear();

    std::unique_ptr<Library> _library;  // the FreeType handles
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kerning;  // by both characters
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    Image _atlas;
    std::uint32_t _generation = 0;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;  // the packer's current shelf
};
