#pragma once

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

/// Rasterizes the glyphs of a layout at `rasterScale` pixels per unit, so that drawing finds them in the
/// atlas. The layout pass calls it before anything is drawn, so that the atlas does not change mid-frame.
void PrepareGlyphs(const TextLayout& layout, const TextStyle& style, float rasterScale);

/// Adds a laid-out text to the flat layer: every outline first, then the faces and sprites over them.
/// `origin` is the pixel of the box's bottom-left corner and `scale` the pixels per unit on each axis;
/// the glyphs come from the atlas at `rasterScale`, stretched when the two differ (a squashed button).
void DrawText(DrawList& list, const PixelRect& clip, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
              glm::vec2 scale, float rasterScale, float alpha);
