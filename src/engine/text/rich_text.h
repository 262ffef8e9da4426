#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

/// One character, inline sprite or line break of a parsed rich text, with the style its tags gave it.
struct TextElement {
    enum class Kind : std::uint8_t { Character, Sprite, LineBreak };

    Kind kind = Kind::Character;
    char32_t code = 0;  // the character, or the sprite's index
    /// The size: `absoluteSize` units when positive, else `relativeSize` times the text's own size.
    float absoluteSize = 0;
    float relativeSize = 1;
    glm::u8vec4 color{255};
    bool hasColor = false;  // false keeps the text's colour (and a sprite's own colours)
    bool bold = false;
    bool italic = false;
};

/// Parses text with the tags `<size=N>`, `<size=N%>`, `<color=#RRGGBB[AA]>`, `<b>`, `<i>` (each closed by
/// its `</...>`), `<br>` and `<sprite=N>` or `<sprite=N color=#RRGGBB[AA]>` for N below `spriteCount`.
/// Whatever is not such a tag, including a closing tag with nothing open, is shown as the text it is.
/// Reuses the capacity of `out`; invalid UTF-8 becomes U+FFFD.
void ParseRichText(std::string_view source, int spriteCount, std::vector<TextElement>& out);

/// Every character as it is, tags too, as typed text is shown.
void ParsePlainText(std::string_view source, std::vector<TextElement>& out);
