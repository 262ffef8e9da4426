/*
 * Turns UTF-8 text into a flat list of elements, each carrying the full style in force where it
 * stands. One loop serves both entry points: with tags on, each '<' is first offered to the tag
 * handler, and whatever that refuses is decoded as ordinary characters. Open tags live in a style
 * record local to the call, so nothing carries over from one text to the next and unclosed tags
 * simply end with the text.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <optional>

namespace {
constexpr char32_t Replacement = 0xFFFD;
constexpr std::size_t MaxDepth = 16;  // nesting deeper than this is shown as text

/// Decodes one UTF-8 character at `at`, advancing it.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    // Needs `at` to be inside the text. At least this one byte is consumed, so the caller's loop
    // moves on even over broken input.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07;
    } else {
        return Replacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed and gets decoded by itself next: the
        // bytes E2 82 41 give one replacement character and then 'A'.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return Replacement;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code > 0x10FFFF ? Replacement : code;
}

std::optional<glm::u8vec4> ParseColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    glm::u8vec4 color{255};
    // Seven characters give three channels and nine give four, so without an alpha pair the alpha
    // keeps its starting 255: "#FF8000" becomes 255, 128, 0, 255.
    for (std::size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        unsigned parsed = 0;
        const char* first = value.data() + 1 + channel * 2;
        auto [end, error] = std::from_chars(first, first + 2, parsed, 16);
        // The end check refuses pairs such as "1G", where parsing stops after one valid digit.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        color[static_cast<glm::length_t>(channel)] = static_cast<std::uint8_t>(parsed);
    }
    return color;
}

std::optional<float> ParseNumber(std::string_view value) {
    float parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole value must be a number, so "12px" is refused. Writing `!(parsed >= 0)` instead of
    // `parsed < 0` also catches NaN, which `from_chars` can read, and the upper limit catches
    // infinity.
    if (error != std::errc() || end != value.data() + value.size() || !(parsed >= 0) || parsed > 10000) {
        return std::nullopt;
    }
    return parsed;
}

// Accepts 0 to `count` - 1, so with a count of 0 no index is valid.
std::optional<int> ParseIndex(std::string_view value, int count) {
    int parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size() || parsed < 0 || parsed >= count) {
        return std::nullopt;
    }
    return parsed;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// The style stacks while parsing. Each stack holds the values opened so far; closing pops one.
struct Styles {
    struct Size {
        float absolute = 0, relative = 1;
    };
    // Bold and italic have no value to restore, so a counter is enough: in "<b><b>x</b>y</b>" the
    // y is still bold. Every kind of tag is tracked apart from the others, so they may close in
    // any order.
    std::size_t bold = 0, italic = 0;
    Size sizes[MaxDepth];
    std::size_t sizeDepth = 0;
    glm::u8vec4 colors[MaxDepth];
    std::size_t colorDepth = 0;

    TextElement Element(TextElement::Kind kind, char32_t code) const {
        TextElement element;
        element.kind = kind;
        element.code = code;
        if (sizeDepth > 0) {
            element.absoluteSize = sizes[sizeDepth - 1].absolute;
            element.relativeSize = sizes[sizeDepth - 1].relative;
        }
        if (colorDepth > 0) {
            element.color = colors[colorDepth - 1];
            element.hasColor = true;
        }
        element.bold = bold > 0;
        element.italic = italic > 0;
        return element;
    }
};

/// Applies one tag (the text between '<' and '>'); false when it is not a tag this parser knows.
bool ApplyTag(std::string_view tag, int spriteCount, Styles& styles, std::vector<TextElement>& out) {
    if (tag == "b" || tag == "i") {
        ++(tag == "b" ? styles.bold : styles.italic);
        return true;
    }
    if (tag == "/b" || tag == "/i") {
        std::size_t& depth = tag == "/b" ? styles.bold : styles.italic;
        if (depth == 0) return false;
        --depth;
        return true;
    }
    if (tag == "br") {
        out.push_back(styles.Element(TextElement::Kind::LineBreak, '\n'));
        return true;
    }
    if (tag == "/size" || tag == "/color") {
        std::size_t& depth = tag == "/size" ? styles.sizeDepth : styles.colorDepth;
        if (depth == 0) return false;
        --depth;
        return true;
    }
    if (StartsWith(tag, "size=")) {
        std::string_view value = tag.substr(5);
        const bool percent = !value.empty() && value.back() == '%';
        if (percent) value.remove_suffix(1);
        const auto number = ParseNumber(value);
        if (!number || styles.sizeDepth == MaxDepth) return false;
        // Exactly one of the two forms is in force: "150%" stores {0, 1.5} and "24" stores {24,
        // 1}. Percentages do not multiply when nested; 50% inside 200% gives 0.5 of the text's own
        // size.
        styles.sizes[styles.sizeDepth++] = percent ? Styles::Size{0, *number / 100} : Styles::Size{*number, 1};
        return true;
    }
    if (StartsWith(tag, "color=")) {
        const auto color = ParseColor(tag.substr(6));
        if (!color || styles.colorDepth == MaxDepth) return false;
        styles.colors[styles.colorDepth++] = *color;
        return true;
    }
    if (StartsWith(tag, "sprite=")) {
        std::string_view value = tag.substr(7);
        std::optional<glm::u8vec4> tint;
        // Everything after the first space must be a single colour attribute; a bad one refuses
        // the whole tag rather than dropping the tint.
        if (const auto space = value.find(' '); space != std::string_view::npos) {
            const std::string_view attribute = value.substr(space + 1);
            value = value.substr(0, space);
            if (!StartsWith(attribute, "color=")) return false;
            tint = ParseColor(attribute.substr(6));
            if (!tint) return false;
        }
        const auto index = ParseIndex(value, spriteCount);
        if (!index) return false;
        TextElement element = styles.Element(TextElement::Kind::Sprite, static_cast<char32_t>(*index));
        // A sprite keeps its own colours unless its tag tints it.
        element.hasColor = tint.has_value();
        if (tint) element.color = *tint;
        out.push_back(element);
        return true;
    }
    return false;
}
}  // namespace

namespace {
void Parse(std::string_view source, bool tags, int spriteCount, std::vector<TextElement>& out) {
    out.clear();
    Styles styles;
    std::size_t at = 0;
    while (at < source.size()) {
        if (tags && source[at] == '<') {
            // Stopping at either bracket means a tag cannot contain '<'. In "1 < 2 <b>" the first
            // '<' meets the second before any '>', so it is shown as text and the bold tag still
            // works.
            const std::size_t close = source.find_first_of("<>", at + 1);
            if (close != std::string_view::npos && source[close] == '>' &&
                ApplyTag(source.substr(at + 1, close - at - 1), spriteCount, styles, out)) {
                at = close + 1;
                continue;
            }
        }
        const char32_t code = DecodeUtf8(source, at);
        // A raw newline becomes a line break in plain text too, where "<br>" stays four
        // characters.
        out.push_back(styles.Element(code == '\n' ? TextElement::Kind::LineBreak : TextElement::Kind::Character, code));
    }
}
}  // namespace

void ParseRichText(std::string_view source, int spriteCount, std::vector<TextElement>& out) {
    Parse(source, true, spriteCount, out);
}

void ParsePlainText(std::string_view source, std::vector<TextElement>& out) {
    Parse(source, false, 0, out);
}
