#pragma once

#include <glm/glm.hpp>

#include "core/named_enum.h"
#include "engine/text/text_layout.h"

/// The seven looks of text that buttons and cards switch between.
NAMED_ENUM(TextMaterialType, int, Base = 0, Red = 1, Green = 2, Blue = 3, Gray = 4, Yellow = 5, Purple = 6);

/// A look of text: its face and the outline round it. Text on a colour is outlined; navy text on white is not.
struct TextMaterial {
    glm::u8vec4 face{255};
    glm::u8vec4 outline{0x24, 0x36, 0x5E, 255};
    float outlineWidth = 0;

    void ApplyTo(TextStyle& style) const {
        style.color = face;
        style.outlineColor = outline;
        style.outlineWidth = outlineWidth;
    }
};
