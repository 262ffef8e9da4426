#pragma once

#include <vector>

#include "core/named_enum.h"
#include "core/value_by_key.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

NAMED_ENUM(PurchaseState, int, Locked = 0, Available = 1, Purchased = 2);
NAMED_ENUM(VisualEffectType, int, Purchase = 0, LevelUp = 1);

/// A factory object the player taps. The scene's hit test calls `Press` and `Release`; a short, still press
/// of an interactable object raises `Clicked`. Presses that land on the interface never get here.
class ClickableBehaviour : public Component {
public:
    static constexpr double ClickDuration = 0.5;  // seconds of real time
    static constexpr float ClickShiftLimit = 500;

    Subject<> Clicked;

    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable; }
    /// `aspect` is the screen's width over its height; positions are in pixels.
    void Press(glm::vec2 screenPosition);
    void Release(glm::vec2 screenPosition, float aspect);
    /// A tap that passed the checks above, as the hit test reports it.
    void Tap();

private:
    bool _interactable = true;
    double _pressTime = 0;
    glm::vec2 _pressPosition{0};
};

/// Shows each node listed under `state` and hides the others; a node may be listed under several states.
void ShowForState(const std::vector<ValueByKey<PurchaseState, Handle<Node>>>& states, PurchaseState state);

/// A purchasable object: one node per purchase state, and particle sets played on purchase and level-up.
class PurchasableBehaviour : public ClickableBehaviour {
public:
    std::vector<ValueByKey<PurchaseState, Handle<Node>>> states;
    /// Particle nodes by effect; playing one is raising its `Played` count, which the art hangs on.
    std::vector<ValueByKey<VisualEffectType, std::vector<Handle<Node>>>> visualEffects;

    virtual void SetPurchaseState(PurchaseState state);
    PurchaseState CurrentPurchaseState() const { return _state; }
    void TryToPlayParticle(VisualEffectType type);
    int PlayedCount(VisualEffectType type) const { return _played[static_cast<int>(type)]; }
    const Subject<VisualEffectType>& ParticlePlayed() const { return _particlePlayed; }

private:
    PurchaseState _state = PurchaseState::Locked;
    int _played[2] = {0, 0};
    Subject<VisualEffectType> _particlePlayed;
};
