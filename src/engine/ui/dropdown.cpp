/*
 * Keeps a chosen index and a list of option buttons that is built on the first opening and then
 * only shown and hidden. New options throw the list away, so the next opening builds it afresh.
 * The list hangs under the outermost canvas rather than the dropdown, so placing, closing and
 * destroying it are done here by hand.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"

namespace {
// The last match on the way up wins, so this is the outermost canvas; with none at all, the node
// itself is returned.
Node& RootCanvasNode(Node& node) {
    Node* root = &node;
    for (Node* at = &node; at; at = at->Parent()) {
        if (at->Get<Canvas>()) root = at;
    }
    return *root;
}
}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Close();
    if (auto* list = _list.Get()) list->GetNode().Destroy();
    _list.Reset();
    _column.Reset();
    _subscriptions.Clear();
    // Keeps the choice within the new options without raising `Changed`: 5 becomes 2 among three
    // options, and 0 when there are none.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (label) label->SetText(_options.empty() ? std::string_view{} : std::string_view{_options[_value]});
}

void Dropdown::SetValue(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return;
    // Taken before the store, while `_value` still holds the old choice; choosing the same option
    // again publishes nothing.
    const bool changed = index != _value;
    _value = index;
    if (label) label->SetText(_options[_value]);
    if (changed && notify) Changed.Publish(_value);
}

bool Dropdown::IsOpen() const {
    const Canvas* list = _list.Get();
    return list && list->GetNode().IsActiveSelf();
}

void Dropdown::Open() {
    if (_options.empty()) return;
    if (!_list) BuildList();
    _list->GetNode().SetActive(true);
}

void Dropdown::Close() {
    if (auto* list = _list.Get()) list->GetNode().SetActive(false);
}

void Dropdown::OnRelease(const Pointer& /*pointer*/, bool inside) {
    if (!inside) return;
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::BuildList() {
    Node& root = RootCanvasNode(GetNode());
    Node& listNode = root.AddChild(GetNode().Name() + "List");
    listNode.SetActive(false);
    auto& list = listNode.Add<Canvas>();
    list.sortOrder = ListSortOrder;
    list.Fill();
    // The whole screen behind the options closes the list.
    auto& outside = listNode.AddChild("outside").Add<Button>();
    outside.Fill();
    _subscriptions += outside.Clicked.Subscribe([this] { Close(); });
    Node& columnNode = listNode.AddChild("options");
    auto& column = columnNode.Add<Column>();
    column.Anchor({0, 0}, {0, 1});
    column.fitHeight = true;
    column.crossAlign = Align::Stretch;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        Node& optionNode = columnNode.AddChild(_options[i]);
        auto& option = optionNode.Add<Button>();
        option.size = {0, optionHeight};
        auto& background = optionNode.AddChild("background").Add<ImageWidget>();
        background.Fill();
        background.sprite = optionSprite;
        background.color = optionColor;
        background.mode = ImageWidget::Mode::Sliced;
        auto& text = optionNode.AddChild("text").Add<TextWidget>();
        text.Fill({24, 0, 24, 0});
        text.EditStyle() = optionStyle;
        text.SetText(_options[i]);
        // The index is captured by value and stays right, because `SetOptions` discards these
        // buttons whenever the options change.
        _subscriptions += option.Clicked.Subscribe([this, i] {
            SetValue(static_cast<int>(i));
            Close();
        });
    }
    _list = list;
    _column = column;
}

void Dropdown::LateUpdate(double /*seconds*/) {
    // Keep the list under the dropdown, as wide as it, wherever the dropdown has moved.
    Widget* column = _column.Get();
    if (!column || !IsOpen()) return;
    column->size.x = GetRect().Size().x;
    column->position = {GetRect().min.x, GetRect().min.y};
}

void Dropdown::OnDisable() {
    // Hanging under the root canvas, the list would otherwise stay on screen when only the
    // dropdown is disabled.
    Close();
}

void Dropdown::OnDestroy() {
    Widget::OnDestroy();
    // The handlers capture `this`, so they must not outlive the dropdown.
    _subscriptions.Clear();
    if (auto* list = _list.Get()) list->GetNode().Destroy();
}
