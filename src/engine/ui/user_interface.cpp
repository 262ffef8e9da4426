/*
 * Orders and places the canvases, draws them back to front and routes fingers, the wheel and typed
 * text to widgets. Drawing and hit tests read the rectangles and clips that Layout leaves, so it
 * has to run before them. A press binds a finger to at most one press handler and one drag
 * handler, found by walking up from the widget hit, and later events go to these wherever the
 * finger is. The immediate overlay is drawn last and asked first.
 */
#include "engine/ui/user_interface.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"

UserInterface::UserInterface() {
    SetScreenSize(_screen);
}

void UserInterface::SetScreenSize(glm::ivec2 pixels) {
    // At least one pixel each way keeps the scale above zero, as drags divide by it.
    _screen = glm::max(pixels, glm::ivec2{1});
    const glm::vec2 screen{_screen};
    _scale = std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
    // A screen that is too wide is used only in a centred band: if WidestAspect were 2, a 2500 by
    // 1000 screen would get the area from 250 to 2250.
    const float width = std::min(screen.x, screen.y * WidestAspect);
    _area = {{(screen.x - width) / 2, 0}, {(screen.x + width) / 2, screen.y}};
    _immediate.SetScreenHeight(screen.y);
}

std::optional<glm::vec2> UserInterface::WorldToScreen(const glm::vec3& point) const {
    if (!_worldToScreen) return std::nullopt;
    return _worldToScreen(point);
}

void UserInterface::Register(Canvas& canvas) {
    // The rising number breaks ties in SortCanvases: of two canvases with equal sortOrder, the one
    // enabled later lies on top.
    canvas._enableOrder = ++_enabled;
    _canvases.push_back(&canvas);
}

void UserInterface::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UserInterface::SortCanvases() {
    // Insertion sort: the order rarely changes, and this allocates nothing.
    const auto before = [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->EnableOrder() < b->EnableOrder();
    };
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(_canvases[j], _canvases[j - 1]); --j) {
            std::swap(_canvases[j], _canvases[j - 1]);
        }
    }
}

void UserInterface::Layout() {
    ++_pass;
    SortCanvases();
    WidgetContext screen;
    screen.scale = glm::vec2{_scale};
    screen.offset = _area.min;
    screen.clip = _area;
    const Rect units{{0, 0}, CanvasSize()};
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsNested()) canvas->Place(units, screen);
    }
    // Swaps the overlay's lists, so that Draw shows the boxes of the step just ended.
    _immediate.EndStep();
}

namespace {
bool Drawable(const Widget& widget) {
    return !widget.IsHidden() && widget.Context().alpha > 0 && !widget.Context().clip.IsEmpty();
}

void DrawTree(const Widget& widget, DrawList& list) {
    if (!Drawable(widget)) return;
    // What the clip hides entirely is not drawn, but its children may still show: a badge can stick out.
    if (!widget.ScreenRect().Intersect(widget.Context().clip).IsEmpty()) widget.Draw(list);
    widget.ForEachChild([&](const Widget& child) {
        // A nested canvas is drawn from the sorted list at its own place in the order; following
        // it here would draw it twice.
        if (auto* canvas = dynamic_cast<const Canvas*>(&child); canvas && canvas->IsNested()) return;
        DrawTree(child, list);
    });
}

Widget* HitTree(Widget& widget, glm::vec2 pixel) {
    const WidgetContext& context = widget.Context();
    // The widget's own rectangle is not tested yet, so a child sticking out of it can still be
    // hit.
    if (widget.IsHidden() || !context.touchable || !context.clip.Contains(pixel)) return nullptr;
    Widget* found = nullptr;
    // Later children are drawn over earlier ones, so searching backward finds the topmost first.
    // The widget itself comes last, being beneath them all.
    widget.ForEachChildReversed([&](Widget& child) {
        if (found) return;
        if (auto* canvas = dynamic_cast<Canvas*>(&child); canvas && canvas->IsNested()) return;
        found = HitTree(child, pixel);
    });
    if (found) return found;
    return widget.CatchesTouches() && widget.ScreenRect().Contains(pixel) ? &widget : nullptr;
}

template <class Accepts>
Widget* FindHandler(Widget* widget, Accepts&& accepts) {
    // Starts at the widget itself and steps over nodes that hold no widget.
    for (Node* node = widget ? &widget->GetNode() : nullptr; node; node = node->Parent()) {
        if (auto* candidate = node->Get<Widget>(); candidate && accepts(*candidate)) return candidate;
    }
    return nullptr;
}
}  // namespace

void UserInterface::Draw(DrawList& list) const {
    for (const Canvas* canvas : _canvases) {
        if (canvas->IsActive()) DrawTree(*canvas, list);
    }
    _immediate.Draw(list);
}

Widget* UserInterface::HitTest(glm::vec2 pixel) const {
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        if (!(*canvas)->IsActive()) continue;
        if (Widget* found = HitTree(**canvas, pixel)) return found;
    }
    return nullptr;
}

UserInterface::Finger* UserInterface::FindFinger(int id) {
    for (Finger& finger : _fingers) {
        if (finger.id == id) return &finger;
    }
    return nullptr;
}

Pointer UserInterface::MakePointer(const Finger& finger, glm::vec2 pixel) const {
    return {finger.id, pixel, finger.pressPixel, pixel - finger.lastPixel};
}

bool UserInterface::Press(int id, glm::vec2 pixel) {
    if (FindFinger(id)) Release(id, pixel);  // a finger that went down twice lifted unseen
    // An id of -1 marks a free slot; when all are taken, the press is left unhandled.
    Finger* finger = FindFinger(-1);
    if (!finger) return false;
    *finger = Finger{};
    finger->pressPixel = finger->lastPixel = pixel;

    if (_immediate.Press(pixel)) {
        finger->id = id;
        finger->immediate = true;
        return true;
    }
    Widget* hit = HitTest(pixel);
    if (!hit) {
        Focus(nullptr);
        return false;
    }
    // Claimed only now, so the miss above leaves the slot free. It precedes OnPress, so the
    // callback finds the finger registered.
    finger->id = id;
    // The two can differ: on a button inside a scroll view, the button takes the press and the
    // view the drag.
    finger->press = FindHandler(hit, [](Widget& widget) { return widget.HandlesPress(); });
    finger->drag = FindHandler(hit, [](Widget& widget) { return widget.HandlesDrag(); });
    // Cleared after the search instead of being skipped during it, so touching a disabled button
    // does not press an ancestor.
    if (finger->press && !finger->press->IsInteractable()) finger->press.Reset();
    if (finger->drag && !finger->drag->IsInteractable()) finger->drag.Reset();
    if (_focused && finger->press.Get() != static_cast<Widget*>(_focused.Get())) Focus(nullptr);
    if (Widget* press = finger->press.Get()) press->OnPress(MakePointer(*finger, pixel));
    return true;
}

void UserInterface::Move(int id, glm::vec2 pixel) {
    Finger* finger = FindFinger(id);
    if (!finger || finger->immediate) return;
    // Made before lastPixel changes, since the pointer's delta is measured from it.
    const Pointer pointer = MakePointer(*finger, pixel);
    finger->lastPixel = pixel;
    // The slop is in interface units: 10 units at a scale of 2 would allow 20 pixels before a drag
    // begins.
    if (!finger->dragging && finger->drag && glm::distance(pixel, finger->pressPixel) > Input::SlopUnits * _scale) {
        finger->dragging = true;
        // Scrolling that starts on a button must not click it. A widget that handles both keeps
        // its press.
        if (finger->press && finger->press != finger->drag) {
            finger->press->OnPressCancel();
            finger->press.Reset();
        }
        finger->drag->OnDragStart(pointer);
    }
    if (Widget* press = finger->press.Get()) press->OnPointerMove(pointer);
    if (finger->dragging) {
        if (Widget* drag = finger->drag.Get()) drag->OnDrag(pointer);
    }
}

void UserInterface::Release(int id, glm::vec2 pixel) {
    Finger* finger = FindFinger(id);
    if (!finger) return;
    // The slot is freed before any callback runs, so a handler that starts or cancels a finger
    // finds the table up to date.
    Finger released = std::move(*finger);
    *finger = Finger{};
    if (released.immediate) {
        _immediate.Release(released.pressPixel, pixel);
        return;
    }
    const Pointer pointer = MakePointer(released, pixel);
    if (released.dragging) {
        if (Widget* drag = released.drag.Get()) drag->OnDragEnd(pointer);
    }
    if (Widget* press = released.press.Get()) {
        // Over the widget means over it or over something inside it, with nothing on top.
        Widget* hit = HitTest(pixel);
        bool inside = false;
        for (Node* node = hit ? &hit->GetNode() : nullptr; node && !inside; node = node->Parent()) {
            inside = node == &press->GetNode();
        }
        // Called even when the finger lifted elsewhere, with the flag telling whether it counts.
        // IsInteractable is asked again because it may have changed during the hold.
        press->OnRelease(pointer, inside && press->IsInteractable());
    }
}

void UserInterface::Cancel(int id) {
    Finger* finger = FindFinger(id);
    if (!finger) return;
    Finger canceled = std::move(*finger);
    *finger = Finger{};
    if (canceled.dragging) {
        // No position comes with a cancel, so the last known one is used, which gives a delta of
        // zero.
        if (Widget* drag = canceled.drag.Get()) drag->OnDragEnd(MakePointer(canceled, canceled.lastPixel));
    }
    if (Widget* press = canceled.press.Get()) press->OnPressCancel();
}

bool UserInterface::Wheel(glm::vec2 pixel, float notches) {
    Widget* hit = HitTest(pixel);
    for (Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
        // A widget that returns false passes the wheel on: a scroll view with both directions off
        // leaves it to an outer one.
        if (auto* widget = node->Get<Widget>(); widget && widget->IsInteractable() && widget->OnWheel(notches)) {
            return true;
        }
    }
    return false;
}

void UserInterface::Type(std::string_view text) {
    if (TextInput* input = _focused.Get()) input->Type(text);
}

void UserInterface::Focus(TextInput* input) {
    if (_focused.Get() == input) return;
    TextInput* previous = _focused.Get();
    // Stored before either field is told, so a callback that asks for the focus sees the new one,
    // and clearing it again from the old field's callback works on current state.
    _focused = input;
    if (previous) previous->OnFocusChanged(false);
    if (input) input->OnFocusChanged(true);
}

TextInput* UserInterface::Focused() const {
    return _focused.Get();
}
