/*
 * Turns the index of a task card into a jump to the place where that task can be done. The
 * subscription made in Initialize feeds GoToTaskTarget, which picks a destination from the task's
 * action and passes it to ShowGoToHint, while a waiting event goes straight to the events
 * controller. The hand and its countdown are both held as subscriptions, so cancelling them takes
 * the hint down.
 */
#include "progression/hints/hints_manager.h"

#include <stdexcept>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/game_flow_object_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "engine/time/time.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "progression/common/progression_ports.h"
#include "progression/events/events_controller.h"

void HintsManager::Initialize() {
    _goToTaskTarget = _d.tasks.GoToTaskTarget().Subscribe([this](const int& index) { GoToTaskTarget(index); });
}

void HintsManager::Dispose() {
    _goToTaskTarget.Cancel();
    HideHand();
}

void HintsManager::GoToTaskTarget(int index) {
    const ActiveTask& task = _d.tasks.GetActiveTaskByIndex(index);
    const TaskTarget target = task.GetTarget();
    switch (task.GetTaskAction()) {
        case TaskAction::Upgrade:
        case TaskAction::BuyObject:
        case TaskAction::ReachMilestone: ShowGoToHint(TargetObject(target), false); return;
        case TaskAction::HireManager: {
            // Only an object that is bought and has no manager can take one; an object not yet bought is
            // bought in its room first.
            auto object = FirstObjectWithoutManager(index);
            if (object && !_d.objects.Get(_d.levels.CurrentGameLevel(), *object).IsPurchased()) {
                ShowGoToHint(RoomOf(*object), false);
            } else {
                // The flag is true only when an object was found, because ShowGoToHint
                // dereferences it for the manager popup. With no object left, the call just closes
                // the popups and drops the old hand.
                ShowGoToHint(object, object.has_value());
            }
            return;
        }
        case TaskAction::CompleteDelivery: ShowGoToHint(RoomId::TruckParking, false); return;
        case TaskAction::SignContract:
        case TaskAction::SpeedUpContract: ShowGoToHint(RoomId::Contracts, false); return;
        case TaskAction::CompleteEvent: _d.events.TryToShowPopupEvent(); return;
        case TaskAction::Use: {
            // A good other than the three below does nothing: popups stay open and an earlier hand
            // stays up. A target that is absent or holds another type ends here too.
            const GoodType* good = target ? std::get_if<GoodType>(&*target) : nullptr;
            if (!good) return;
            if (*good == GoodType::RenewContract) ShowGoToHint(RoomId::Contracts, false);
            if (*good == GoodType::IncomeBoost) ShowGoToHint(RoomId::BankBoost, false);
            if (*good == GoodType::InstantCash) ShowGoToHint(RoomId::BankInstant, false);
            return;
        }
        case TaskAction::Earn:
        case TaskAction::WatchRewardedInTotal: ShowGoToHint(RoomId::BankInstant, false); return;
        case TaskAction::Spend: ShowGoToHint(RoomId::Conveyor, false); return;
    }
    // Each case above returns, so only an action without a case gets here.
    throw std::out_of_range(fmt::format("task action {}", static_cast<int>(task.GetTaskAction())));
}

// The same index finds the task in the balances of the current level's group. The first listed id
// without a manager wins, bought or not: with the first managed, the second unbought and the third
// bought but unmanaged, the second is returned.
std::optional<ObjectId> HintsManager::FirstObjectWithoutManager(int index) const {
    const GameLevelId level = _d.levels.CurrentGameLevel();
    const auto& balance = _d.tasks.GetGroupBalances(level, _d.tasks.GetGroupIdForLevel(level)).Get(index);
    const auto* hire = std::get_if<HireManagerTaskBehaviour>(&balance.behaviour);
    if (!hire) return std::nullopt;
    for (const ObjectId& id : hire->firstParameter.GetObjects()) {
        if (!_d.objects.Get(level, id).HasManager()) return id;
    }
    return std::nullopt;
}

void HintsManager::ShowGoToHint(const std::optional<ObjectId>& objectToFocus, bool isManager) {
    _d.screens.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
    // The previous hand and its timer go first, so that an old countdown cannot cut the new hand
    // short.
    HideHand();
    if (isManager) {
        _d.screens.ExecuteNavigationCommand(NavigationCommand()
                                                .CloseNonRootScreens()
                                                .ShowNextScreen(ScreenName::ManagerPopup)
                                                .WithExtraData(*objectToFocus));
    } else if (objectToFocus) {
        _d.cameras.CallFocusOn(FocusRequest(RoomOf(*objectToFocus)), std::nullopt);
        ShowHand(*objectToFocus);
    }
    _pointerHideTimer = Time::After(HandSeconds, [this] { _hand.Cancel(); });
}

void HintsManager::ShowHand(const ObjectId& object) {
    const ICameraFocusTarget* target = _d.city.GetObjectPositionById(object);
    if (!target) return;
    // A target without a pointer position of its own gets the hand over its centre.
    const Node* point = target->PointerPosition();
    _hand = _d.hands.SpawnOver(point ? *point : static_cast<const Node&>(target->TargetCenter()));
}

void HintsManager::HideHand() {
    _pointerHideTimer.Cancel();
    _hand.Cancel();
}
