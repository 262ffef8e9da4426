/*
 * Builds the level info popup and connects its view to the game's data. The builder lays out the
 * overlay, dialog, level star and card slots, then adds the view and the presenter to the same
 * node. The presenter follows the player's level from OnAwake on, but gathers the cards anew at
 * each show. Both the close button and the overlay go through the view's one close subject, which
 * the presenter answers by closing the screen.
 */
#include "ui/screens/level_up_info/level_up_info_popup.h"

#include <fmt/format.h>

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/common/card_parts.h"

namespace {
// One slot for each id that OnShowScreen lists: three unlocked objects and two rooms.
constexpr std::size_t CardSlots = 5;
}

void LevelUpInfoPopupView::OnAwake() {
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { CloseButtonClicked.Publish(); });
    _subscriptions += _widgets.closeOverlay.Clicked.Subscribe([this] { CloseButtonClicked.Publish(); });
}

void LevelUpInfoPopupView::SetLevel(int level) {
    _widgets.levelText.SetText(std::to_string(level));
}

void LevelUpInfoPopupPresenter::OnAwake() {
    _view = GetNode().Get<LevelUpInfoPopupView>();
    UseFadeTransitions(0.5, 0.5);
    _subscriptions +=
        _s.playerLevel.LevelData().Subscribe([this](const PlayerLevelData& data) { _view->SetLevel(data.Level); });
    _subscriptions += _view->CloseButtonClicked.Subscribe([this] { CloseScreen(); });
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) { OnShowScreen(); });
}

void LevelUpInfoPopupPresenter::OnShowScreen() {
    // Read at show time, since the current location may differ from the one at the last show.
    const GameLevelId level = _s.levels.CurrentGameLevel();
    // The order here is the order of the records given to the cards. Adding an id means raising
    // CardSlots as well.
    const ObjectId ids[] = {_s.conveyors.GetLastUnlockedObjectId(level), _s.loaders.GetLastUnlockedObjectId(level),
                            _s.trucks.GetLastUnlockedObjectId(level), RoomId::PowerRoom, RoomId::Marketing};
    std::vector<UnlockedItemViewInfo> records;
    for (const auto& id : ids)
        records.push_back({_theme.Sprites().GetIcon(UnlockedObjectIcon(id, level)), _theme.Text(ToString(id)), {}});
    _view->SetCards(records);
}

void BuildLevelUpInfoPopup(Node& root, const Theme& theme, LevelUpInfoPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto& overlay = root.AddChild("closeOverlay").Add<Button>();
    overlay.Fill();
    auto dialog = theme.Dialog(root, "LevelInfoTitle");
    dialog.root.catchesTouches = false;  // taps around the dialog reach the overlay, which closes it
    auto& body = dialog.body.GetNode();
    auto& level = LevelStar(body, theme, 220);
    theme.Paragraph(body, "LevelInfoExplained");
    auto cards = BuildUnlockedCards(body, theme, CardSlots);
    // The view goes on before the presenter, whose OnAwake looks it up on this node.
    root.Add<LevelUpInfoPopupView>(LevelUpInfoPopupView::Widgets{
        .closeButton = dialog.closeButton, .closeOverlay = overlay, .levelText = level, .cards = std::move(cards)});
    root.Add<LevelUpInfoPopupPresenter>(services, theme);
}
