/*
 * Parses the text into elements, measures them on request and lays them out once the rectangle is
 * known. Parse invalidates both the cached measurement and the layout, and a style edit reaches it
 * through a flag checked before either is used. Draw only reads what OnPlaced left, so placement
 * has to come first.
 */
#include "engine/ui/text_widget.h"

#include "engine/engine.h"
#include "engine/text/text_drawing.h"

void TextWidget::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    Parse();
}

// Call this for each edit: writes through a reference kept past the next parse do not mark
// anything stale.
TextStyle& TextWidget::EditStyle() {
    _needsParse = true;  // the sprite count decides which sprite tags are tags
    return _style;
}

void TextWidget::SetRichText(bool rich) {
    if (rich == _richText) return;
    _richText = rich;
    Parse();
}

void TextWidget::Parse() {
    if (_richText) {
        ParseRichText(_text, _style.SpriteCount(), _elements);
    } else {
        ParsePlainText(_text, _elements);
    }
    _needsParse = false;
    _dirty = true;
    // No real width limit is negative, so -1 forces the next ContentSize to measure.
    _measuredLimit = -1;
}

glm::vec2 TextWidget::ContentSize(float widthLimit) {
    if (_needsParse) Parse();
    if (widthLimit != _measuredLimit) {
        _measured = MeasureText(_elements, _style, widthLimit);
        _measuredLimit = widthLimit;
    }
    return _measured;
}

void TextWidget::OnPlaced() {
    if (_needsParse) Parse();
    // Glyphs are rasterized for the screen's scale; a squash stretches them rather than making new ones.
    const float rasterScale = Engine::Current().Ui().Scale();
    const glm::vec2 box = GetRect().Size();
    const std::uint32_t generation = _style.font ? _style.font->AtlasGeneration() : 0;
    if (!_dirty && box == _laidBox && rasterScale == _laidScale && generation == _laidGeneration) return;
    LayoutText(_elements, _style, box, _layout);
    PrepareGlyphs(_layout, _style, rasterScale);
    _dirty = false;
    _laidBox = box;
    _laidScale = rasterScale;
    // Read again in case preparing the glyphs changed the atlas; the earlier number would then
    // cause a needless layout next time.
    _laidGeneration = _style.font ? _style.font->AtlasGeneration() : 0;
}

void TextWidget::Draw(DrawList& list) const {
    DrawText(list, Context().clip.ToPixelRect(), _layout, _style, ScreenRect().min, Context().scale, _laidScale,
             Context().alpha);
}
