/*
 * Shows what a level unlocks on a set of cards created once and reused. The builder makes an area
 * with two rows and puts every card in the first; each later update hides or fills the cards and
 * moves the filled ones to the row that suits their number. An icon lookup by object kind and
 * location stands beside them.
 */
#include "ui/screens/new_level/unlocked_object_view.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

void UnlockedObjectView::ConfigureView(const UnlockedItemViewInfo& info, Node& parent) {
    GetNode().SetParent(parent);
    _widgets.icon.sprite = info.Icon;
    _widgets.titleText.SetText(info.Name);
    _widgets.levelTitleText.SetText(info.LevelName);
    // An empty label is switched off, not just left blank.
    _widgets.levelTitleText.GetNode().SetActive(!info.LevelName.empty());
}

void UnlockedCards::SetCards(const std::vector<UnlockedItemViewInfo>& records) const {
    area.SetActive(!records.empty());
    // Three records go to the fixed row and four to the list row, as ListFrom is 4.
    Node& parent = records.size() >= ListFrom ? listParent : fixedParent;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots beyond the records are hidden and keep their old content and parent until they are
        // needed again.
        slots[i]->GetNode().SetActive(i < records.size());
        if (i < records.size()) slots[i]->ConfigureView(records[i], parent);
    }
}

UnlockedCards BuildUnlockedCards(Node& parent, const Theme& theme, std::size_t count) {
    auto& area = theme.MakeColumn(parent, "rewardObjects", 16);
    area.fitHeight = true;
    area.crossAlign = Align::Center;
    auto& fixed = theme.MakeRow(area.GetNode(), "fixedParent", 20);
    fixed.fitHeight = true;
    fixed.mainAlign = Align::Center;
    auto& list = theme.MakeRow(area.GetNode(), "listParent", 12);
    list.fitHeight = true;
    list.mainAlign = Align::Center;
    std::vector<UnlockedObjectView*> slots;
    for (std::size_t i = 0; i < count; ++i) {
        auto& card = theme.Card(fixed.GetNode(), fmt::format("unlocked{}", i));
        card.size = {190, 0};
        card.padding = {10, 14, 10, 14};
        card.spacing = 6;
        // The cash icon is only a starting picture, replaced by the first ConfigureView.
        auto& icon = theme.Icon(card.GetNode(), "icon", theme.Icons().cash, 120);
        auto& title = theme.Label(card.GetNode(), "title", "", TextSize::Small, theme.Dark());
        title.Fit(false, true);
        auto& levelTitle = theme.Label(card.GetNode(), "levelTitle", "", TextSize::Small, theme.Dark());
        levelTitle.Fit(false, true);
        slots.push_back(&card.GetNode().Add<UnlockedObjectView>(UnlockedObjectView::Widgets{icon, title, levelTitle}));
    }
    // The result holds references and raw pointers into the node tree, so it must not be used
    // after those nodes are gone.
    return {area.GetNode(), fixed.GetNode(), list.GetNode(), std::move(slots)};
}

IconType UnlockedObjectIcon(const ObjectId& id, GameLevelId level) {
    const bool third = level == GameLevelId::Level3;
    if (std::holds_alternative<LoaderId>(id)) return third ? IconType::Loader0Level3Icon : IconType::Loader0Icon;
    if (std::holds_alternative<ConveyorId>(id)) return third ? IconType::Conveyor0Level3Icon : IconType::Conveyor0Icon;
    if (std::holds_alternative<TruckId>(id)) return third ? IconType::Truck0Level3Icon : IconType::Truck0Icon;
    // Whatever is not a loader, conveyor or truck ends here: the power room gets the generator,
    // the rest the marketing icon, the same in every location.
    return id == ObjectId(RoomId::PowerRoom) ? IconType::Generator0Icon : IconType::Marketing0Icon;
}
