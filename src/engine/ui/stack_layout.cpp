#include "engine/ui/stack_layout.h"

#include "engine/text/text_layout.h"

float StackLayout::ChildWidthLimit(float width) const {
    // A column hands its width down, so that wrapped texts know where to wrap; a row's children each
    // take what they need.
    return _horizontal ? Unlimited : width - padding.x - padding.z;
}

glm::vec2 StackLayout::Measure(Widget& child, float limit) const {
    return child.PreferredSize(limit, !_horizontal && crossAlign == Align::Stretch);
}

glm::vec2 StackLayout::ContentSize(float widthLimit) {
    const float limit = ChildWidthLimit(widthLimit);
    float main = 0, cross = 0;
    int count = 0;
    const bool stretched = !_horizontal && crossAlign == Align::Stretch;
    ForEachChild([&](Widget& child) {
        if (child.ignoreLayout) return;
        const glm::vec2 preferred = Measure(child, limit);
        main += Main(preferred);
        // A child stretched across a column would be as wide as it likes: its content's width when it fits it.
        const float natural = child.fitWidth ? child.PreferredSize(limit).x : std::max(child.size.x, child.minSize.x);
        cross = std::max(cross, stretched ? natural : Cross(preferred));
        ++count;
    });
    if (count > 1) main += spacing * static_cast<float>(count - 1);
    const glm::vec2 pad{padding.x + padding.z, padding.y + padding.w};
    return (_horizontal ? glm::vec2{main, cross} : glm::vec2{cross, main}) + pad;
}

void StackLayout::ArrangeChildren() {
    const Rect& rect = GetRect();
    const Rect inner{rect.min + glm::vec2{padding.x, padding.y}, rect.max - glm::vec2{padding.z, padding.w}};
    const glm::vec2 innerSize = glm::max(inner.Size(), glm::vec2{0});
    const float limit = ChildWidthLimit(rect.Size().x);

    float used = 0, shares = 0;
    int count = 0;
    ForEachChild([&](Widget& child) {
        if (child.ignoreLayout) return;
        used += Main(Measure(child, limit));
        shares += std::max(child.flexible, 0.0f);
        ++count;
    });
    if (count > 1) used += spacing * static_cast<float>(count - 1);
    float leftover = Main(innerSize) - used;
    // Flexible children share what is left over, or give up what is missing (so that a shrinking text
    // fits rather than running out of its row).
    const float perShare = shares > 0 ? leftover / shares : 0;
    if (shares > 0) leftover = 0;
    float at = mainAlign == Align::Center ? std::max(leftover, 0.0f) / 2
               : mainAlign == Align::End  ? std::max(leftover, 0.0f)
                                          : 0;

    const WidgetContext context = ChildContext();
    ForEachChild([&](Widget& child) {
        if (child.ignoreLayout) {
            child.Place(ChildRect(child), context);
            return;
        }
        const glm::vec2 preferred = Measure(child, limit);
        const float main = std::max(Main(preferred) + perShare * std::max(child.flexible, 0.0f), Main(child.minSize));
        const float crossRoom = Cross(innerSize);
        const float cross = crossAlign == Align::Stretch ? crossRoom : Cross(preferred);
        const float crossAt = crossAlign == Align::Center ? (crossRoom - cross) / 2
                              : crossAlign == Align::End  ? crossRoom - cross
                                                          : 0;
        Rect placed;
        if (_horizontal) {
            // Across a row, Start is the top.
            placed.min = {inner.min.x + at, inner.max.y - crossAt - cross};
            placed.max = placed.min + glm::vec2{main, cross};
        } else {
            placed.min = {inner.min.x + crossAt, inner.max.y - at - main};
            placed.max = placed.min + glm::vec2{cross, main};
        }
        child.Place(placed, context);
        at += main + spacing;
    });
}
