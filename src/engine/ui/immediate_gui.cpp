/*
 * Turns each Box or Button call of a step into a laid-out command in one of two lists and draws
 * from the other, so a frame shows the last completed step. Add writes to the list being built,
 * Press, Release and Draw read the shown one, and EndStep swaps them. A tap travels the other way:
 * Release stores it, a Button call of the next step consumes it, and EndStep drops it if none did.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/text/text_drawing.h"

// The returned reference holds only until the next call, which may grow the vector and move its
// commands.
ImmediateGui::Command& ImmediateGui::Add(const PixelRect& rect, std::string_view text, const Style& style,
                                         bool button) {
    auto& commands = _commands[_building];
    std::size_t& count = _counts[_building];
    // Slots are reused by position: EndStep resets the count but leaves the vector's size, so
    // strings and layouts keep their storage.
    if (count == commands.size()) commands.emplace_back();
    Command& command = commands[count++];
    // Top-left origin in, bottom-left origin kept.
    command.rect = {{rect.x, _screenHeight - rect.y - rect.height}, {rect.x + rect.width, _screenHeight - rect.y}};
    command.button = button;
    command.style = style;
    // Parsing is skipped when this slot already held the same text; the layout below is redone
    // regardless, since the rectangle or style may differ.
    if (command.text != text) {
        command.text.assign(text);
        ParseRichText(command.text, 0, command.elements);
    }
    TextStyle textStyle;
    textStyle.font = style.font;
    textStyle.size = style.fontSize;
    textStyle.color = style.textColor;
    for (TextElement& element : command.elements) element.bold = style.bold;
    LayoutText(command.elements, textStyle, command.rect.Size(), command.layout);
    PrepareGlyphs(command.layout, textStyle, 1);
    return command;
}

bool ImmediateGui::Button(const PixelRect& rect, std::string_view text, const Style& style) {
    const Command& command = Add(rect, text, style, true);
    // Where buttons overlap, the one called first wins, because it clears the tap.
    if (_tap && command.rect.Contains(*_tap)) {
        _tap.reset();
        return true;
    }
    return false;
}

void ImmediateGui::Box(const PixelRect& rect, std::string_view text, const Style& style) {
    Add(rect, text, style, false);
}

bool ImmediateGui::Press(glm::vec2 pixel) const {
    const int shown = 1 - _building;
    for (std::size_t i = 0; i < _counts[shown]; ++i) {
        if (_commands[shown][i].button && _commands[shown][i].rect.Contains(pixel)) return true;
    }
    return false;
}

void ImmediateGui::Release(glm::vec2 pressPixel, glm::vec2 pixel) {
    const int shown = 1 - _building;
    for (std::size_t i = 0; i < _counts[shown]; ++i) {
        const Rect& rect = _commands[shown][i].rect;
        // Both ends of the gesture must lie in the same button, so sliding off before lifting
        // gives no tap.
        if (_commands[shown][i].button && rect.Contains(pressPixel) && rect.Contains(pixel)) _tap = pixel;
    }
}

void ImmediateGui::EndStep() {
    _building = 1 - _building;
    _counts[_building] = 0;
    _tap.reset();  // a tap that no button of this step took
}

void ImmediateGui::Draw(DrawList& list) const {
    const int shown = 1 - _building;
    for (std::size_t i = 0; i < _counts[shown]; ++i) {
        const Command& command = _commands[shown][i];
        const PixelRect clip{};
        const glm::u8vec4 color = command.style.background;
        const glm::vec2 a = command.rect.min;
        const glm::vec2 b = command.rect.max;
        const FlatVertex corners[4] = {{{a.x, a.y}, {0, 1}, color},
                                       {{b.x, a.y}, {1, 1}, color},
                                       {{b.x, b.y}, {1, 0}, color},
                                       {{a.x, b.y}, {0, 0}, color}};
        list.AddQuad(nullptr, clip, corners);
        TextStyle textStyle;
        textStyle.font = command.style.font;
        textStyle.size = command.style.fontSize;
        DrawText(list, clip, command.layout, textStyle, command.rect.min, glm::vec2{1}, 1, 1);
    }
}
