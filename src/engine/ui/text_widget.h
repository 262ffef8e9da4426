#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

/// A text in its rectangle, with rich-text tags unless `richText` is off. It lays itself out again only
/// when its text, style, rectangle or pixel scale changed. Fitting its content measures the text at its
/// full size, wrapped at the width it is given when it wraps.
class TextWidget : public Widget {
public:
    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    /// Changes to the style go through here, so that the widget knows to lay its text out again.
    TextStyle& EditStyle();
    const TextStyle& Style() const { return _style; }
    void SetRichText(bool rich);

    /// The last layout: where each glyph went and the size chosen by shrinking.
    const TextLayout& GetLayout() const { return _layout; }

    void Draw(DrawList& list) const override;

protected:
    glm::vec2 ContentSize(float widthLimit) override;
    void OnPlaced() override;

private:
    void Parse();

    std::string _text;
    TextStyle _style;
    bool _richText = true;
    std::vector<TextElement> _elements;
    TextLayout _layout;
    // What the last layout and measurement were made for.
    bool _needsParse = false;
    bool _dirty = true;
    glm::vec2 _laidBox{-1};
    float _laidScale = 0;
    std::uint32_t _laidGeneration = 0;
    float _measuredLimit = -1;
    glm::vec2 _measured{0};
};
