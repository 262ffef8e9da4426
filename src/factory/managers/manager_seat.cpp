/*
 * Takes a manager's seat through its locked, available and purchased states as its object's data
 * changes. `Configure` picks the entry state from the proxy, and later steps run from
 * subscriptions. The presenter reuses `_wait` for the level wait and then for the hire wait, so
 * entering one stage ends the wait of the stage before. The view ties the looping sign animation
 * to the available state alone.
 */
#include "factory/managers/manager_seat.h"

#include "data/proxies/game_flow_object_data_proxy.h"

// Records the rest pose that each call-to-action target is computed from, so it has to run before
// the seat first becomes available.
void ManagerView::OnAwake() {
    _basePosition = _parts.pointer.WorldPosition().y;
    _boxScale = _parts.squareBox.LocalScale();
    _plusScale = _parts.squarePlus.LocalScale();
}

void ManagerView::SetPurchaseState(PurchaseState state) {
    PurchasableBehaviour::SetPurchaseState(state);
    if (state == PurchaseState::Available) {
        StartAnimatedCallToAction();
    } else {
        _callToAction = {};
    }
}

// One loop lasts 4 s: 3 s of rest, then 0.5 s up, 0.3 s down and 0.2 s back. With a base height of
// 5 and a `pointerSize` of 2, the sign goes to 6, 4.5 and 5.
void ManagerView::StartAnimatedCallToAction() {
    // An earlier run may have been stopped in mid-pulse, so both parts restart from their recorded
    // scale.
    _parts.squareBox.SetLocalScale(_boxScale);
    _parts.squarePlus.SetLocalScale(_plusScale);
    Node& pointer = _parts.pointer;
    auto at = [&](float y) {
        glm::vec3 p = pointer.WorldPosition();
        return glm::vec3(p.x, y, p.z);
    };
    float size = _parts.pointerSize;
    const TweenOptions linear{.ease = Ease::Linear};
    auto sequence = Tween::Sequence({.loops = -1});
    sequence.AppendInterval(3);
    sequence.Append(Tween::MoveWorld(pointer, at(_basePosition + size * 0.5f), 0.5, linear));
    sequence.Join(Tween::Scale(_parts.squareBox, _boxScale * 0.75f, 0.5, linear));
    sequence.Append(Tween::MoveWorld(pointer, at(_basePosition - size * 0.25f), 0.3, linear));
    sequence.Join(Tween::Scale(_parts.squarePlus, _plusScale * 1.25f, 0.3, linear));
    sequence.Join(Tween::Scale(_parts.squareBox, _boxScale * 1.25f, 0.3, linear));
    sequence.Append(Tween::MoveWorld(pointer, at(_basePosition), 0.2, linear));
    sequence.Join(Tween::Scale(_parts.squarePlus, _plusScale, 0.2, linear));
    sequence.Join(Tween::Scale(_parts.squareBox, _boxScale, 0.2, linear));
    _callToAction = std::move(sequence);
}

void ManagerView::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    if (withAnimation) {
        TryToPlayParticle(VisualEffectType::Purchase);
        // The lowest milestone is reached by the purchase itself, so the level-up particle needs a
        // higher one.
        if (milestone > VisualMilestone::Milestone0) TryToPlayParticle(VisualEffectType::LevelUp);
        ManAppeared.Publish();
    }
    _parts.milestoneView.ConfigureViewByMilestone(milestone, withAnimation);
    _parts.milestoneWorkplaceView.ConfigureViewByMilestone(milestone, withAnimation);
}

void NewManagerPresenter::Configure(GameFlowObjectDataProxy& proxy, CityCoordinatorView& city,
                                    IScreenNavigation& navigation, ITutorialGate& tutorial) {
    _proxy = &proxy;
    _navigation = &navigation;
    _tutorial = &tutorial;
    city.RegisterFocusObject(FocusableObjectInfo{proxy.BelongId(), FocusableParameters::IsManager}, _view);
    if (proxy.HasManager()) {
        MakePurchased();
    } else if (proxy.Level().Value() <= 0) {
        _view.SetPurchaseState(PurchaseState::Locked);
        _view.SetInteractable(false);
        // `MakeAvailable` overwrites `_wait`, so this wait ends at the first level above 0.
        _wait = proxy.Level().SubscribeChanges([this](int level) {
            if (level > 0) MakeAvailable();
        });
    } else {
        MakeAvailable();
    }
}

void NewManagerPresenter::MakeAvailable() {
    _view.SetPurchaseState(PurchaseState::Available);
    _click = _view.Clicked.Subscribe([this] {
        if (_tutorial->IsAnyActiveTutorial()) return;
        _navigation->ExecuteNavigationCommand(NavigationCommand()
                                                  .CloseNonRootScreens()
                                                  .ShowNextScreen(ScreenName::ManagerPopup)
                                                  .WithExtraData(_proxy->BelongId()));
    });
    _view.SetInteractable(true);
    _wait = _proxy->ManagerPurchased().Subscribe([this](const ObjectId&) {
        _click.Cancel();
        _view.SetMilestone(_proxy->GetVisualMilestone(), true);
        // This replaces `_wait`, the subscription the callback belongs to, and so comes last.
        MakePurchased();
    });
}

// Reached after a hire and also straight from `Configure`, where no click subscription exists yet.
void NewManagerPresenter::MakePurchased() {
    _click.Cancel();
    _wait = {};
    _view.SetPurchaseState(PurchaseState::Purchased);
    _view.SetInteractable(false);
}
