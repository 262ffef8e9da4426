#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect.h"

/// Boxes and buttons drawn by a call each step, over every canvas, as a debugging overlay draws.
/// Rectangles are in pixels with the origin at the top left, as such overlays are written.
class ImmediateGui {
public:
    struct Style {
        Font* font = nullptr;
        float fontSize = 40;  // pixels
        bool bold = false;
        glm::u8vec4 textColor{255};
        glm::u8vec4 background{0, 0, 0, 153};
    };

    /// A box with centred text; true once when the box was tapped since the last step.
    bool Button(const PixelRect& rect, std::string_view text, const Style& style);
    void Box(const PixelRect& rect, std::string_view text, const Style& style);

    // Engine side
    void SetScreenHeight(float pixels) { _screenHeight = pixels; }
    /// Takes a press that lands on a button drawn last step.
    bool Press(glm::vec2 pixel) const;
    /// Reports a tap on the buttons of the next step.
    void Release(glm::vec2 pressPixel, glm::vec2 pixel);
    /// Ends a step: what was drawn in it is what the frame shows.
    void EndStep();
    void Draw(DrawList& list) const;

private:
    struct Command {
        Rect rect;  // pixels, origin bottom left
        bool button = false;
        Style style;
        std::string text;
        std::vector<TextElement> elements;
        TextLayout layout;
    };
    Command& Add(const PixelRect& rect, std::string_view text, const Style& style, bool button);

    std::vector<Command> _commands[2];  // being built, and shown
    std::size_t _counts[2] = {0, 0};
    int _building = 0;
    float _screenHeight = 0;
    std::optional<glm::vec2> _tap;
};
