/*
 * Ties each room's view to its purchase data and turns taps on rooms into camera focus and popups.
 * Initialize gives every presenter its data and tap callback, and listens for focus requests, so
 * taps and requests meet in OnRoomClicked. There an active tutorial takes a path of its own that
 * leaves the camera alone; otherwise open screens are closed, the focus moves and the room's
 * screen is shown. The selected room hides its buy buttons while the others show theirs.
 */
#include "factory/rooms/rooms.h"

#include <stdexcept>

#include "core/constants/constants.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"

void RoomView::OnAwake() {
    for (auto& button : buyButtons)
        if (button) button->SetLocalScale(buyButtonScale);
}

void RoomView::SetIsBuyButtonVisible(bool visible) {
    _buyButtonsVisible = visible;
    for (auto& button : buyButtons)
        if (button) button->SetActive(visible);
}

void RoomView::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    if (withAnimation) {
        TryToPlayParticle(VisualEffectType::Purchase);
        // Reaching Milestone0 plays the purchase effect alone; higher milestones play both.
        if (milestone > VisualMilestone::Milestone0) TryToPlayParticle(VisualEffectType::LevelUp);
    }
    for (MilestoneView* view : milestoneViews) view->ConfigureViewByMilestone(milestone, withAnimation);
}

void RoomPresenter::Configure(RoomDataProxy* proxy, std::function<void()> onRoomClicked) {
    _click = _view.Clicked.Subscribe(std::move(onRoomClicked));
    // A room without data has nothing to buy, so it counts as purchased.
    if (!proxy) {
        _view.SetPurchaseState(PurchaseState::Purchased);
        return;
    }
    // Level 0 means the room can be bought; from level 1 on it is purchased.
    _level = proxy->Level().Subscribe(
        [this](int level) { _view.SetPurchaseState(level > 0 ? PurchaseState::Purchased : PurchaseState::Available); });
}

void BankRoomPresenter::Construct(const EffectsDataProxy& effects) {
    auto refresh = [this, &effects] {
        // The boost is looked up by type and by its value, 1.5, and the effects run only while
        // that lookup finds one.
        _view.SetRoomEffectsActive(effects.GetEffectInfo(EffectType::IncomeBoostByAds, AdsBoostValue).has_value());
    };
    // Run once by hand, so a boost already active at the start shows without waiting for an
    // update.
    refresh();
    _effectsWatch = effects.EffectsUpdated().Subscribe([refresh](bool) { refresh(); });
}

void RoomsController::Initialize() {
    GameLevelId level = _d.levels.CurrentGameLevel();
    for (RoomPresenter* room : _rooms) {
        _d.city.RegisterFocusObject(FocusableObjectInfo{room->Id, FocusableParameters::Null}, room->View());
        // GetData is called only after the check; a null proxy tells Configure that the room has
        // no data.
        RoomDataProxy* proxy =
            _d.rooms.IsRoomWithDataSet(level, room->Id) ? &_d.rooms.GetData(level, room->Id) : nullptr;
        RoomId id = room->Id;
        room->Configure(proxy, [this, id] { OnRoomClicked(id, true, true); });
        if (room->Id == RoomId::PowerRoom) {
            // The callback holds the raw room pointer, so the room must live until Dispose clears
            // the subscriptions.
            _subscriptions += _d.energy.GetEnergyLimitStatus(level).Subscribe(
                [room](bool reached) { room->IsNotEnoughEnergyParticleActive(reached); });
        }
    }
    _subscriptions += _d.cameras.RequestFocus().Subscribe([this](const FocusRequest& request) {
        // Requests for anything but a room are ignored here. Unlike a tap, a request for the room
        // already in focus keeps the focus, and the camera queue is left as it is.
        if (const auto* room = std::get_if<RoomId>(&request)) OnRoomClicked(*room, false, false);
    });
    _subscriptions +=
        _d.cameras.ClearFocus().Subscribe([this](bool) { CheckBuyButtonVisibilityForSelectedRoom(std::nullopt); });
}

RoomPresenter& RoomsController::GetRoom(RoomId id) const {
    RoomPresenter* found = nullptr;
    // Goes through the whole list instead of stopping at the first match, so that a duplicate id
    // is found and reported.
    for (RoomPresenter* room : _rooms) {
        if (room->Id != id) continue;
        if (found) throw std::logic_error(fmt::format("{} is in the scene twice", id));
        found = room;
    }
    if (!found) throw std::out_of_range(fmt::format("{} is not in the scene", id));
    return *found;
}

void RoomsController::OnRoomClicked(RoomId id, bool removeFocusIfSame, bool clearQueue) {
    if (clearQueue) _d.cameras.ClearQueue();
    RoomView& view = GetRoom(id).View();
    auto screen = Constants::ScreenForRoom(id);
    if (_d.tutorial.IsAnyActiveTutorial()) {
        // A room outside the tutorial step ignores the tap, though a tap has cleared the camera
        // queue by then.
        if (!_d.tutorial.IsAccessibleByStep(id)) return;
        _d.tutorial.TrackInteraction(TutorialAction::Opened, id);
        CheckBuyButtonVisibilityForSelectedRoom(id);
        auto stack = _d.navigation.NavigationStack();
        bool open = screen && std::find(stack.begin(), stack.end(), *screen) != stack.end();
        // The screen is added only when it isn't in the stack yet, so repeated taps don't open it
        // twice.
        if (screen && !open) _d.navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(*screen));
        return;
    }
    GameLevelId level = _d.levels.CurrentGameLevel();
    // Contracts reacts only once Marketing is at level 1 or higher and at least one truck is
    // opened. Otherwise the tap ends here, before any screen is closed.
    if (id == RoomId::Contracts &&
        (_d.rooms.GetRoomLevel(level, RoomId::Marketing) <= 0 || _d.trucks.GetOpenedTrucksAmount(level) <= 0))
        return;
    _d.navigation.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
    bool same = _d.cameras.LastFocusTarget == &view;
    // A second tap on the focused room undoes the first: its screen was closed above, the focus is
    // cleared and all rooms show their buy buttons again.
    if ((removeFocusIfSame && same) || id == RoomId::None) {
        _d.cameras.RequestClearFocus();
        CheckBuyButtonVisibilityForSelectedRoom(std::nullopt);
        return;
    }
    CheckBuyButtonVisibilityForSelectedRoom(id);
    _d.cameras.CallFocusOn(&view);
    if (screen) _d.navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(*screen));
}

void RoomsController::CheckBuyButtonVisibilityForSelectedRoom(std::optional<RoomId> room) {
    // With no room selected, every room shows its buttons.
    for (RoomPresenter* presenter : _rooms) presenter->SetIsShowBuyButton(!room || presenter->Id != *room);
}
