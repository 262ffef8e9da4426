/*
 * Tells taps from drags and long presses, and switches the nodes of purchasable objects by state
 * and effect.
 */
#include "factory/common/clickable.h"

#include <glm/geometric.hpp>

#include "engine/time/time.h"

void ClickableBehaviour::Press(glm::vec2 screenPosition) {
    _pressTime = Time::Now();
    _pressPosition = screenPosition;
}

void ClickableBehaviour::Release(glm::vec2 screenPosition, float aspect) {
    glm::vec2 shift = screenPosition - _pressPosition;
    // At an aspect of 2 the limit is 250, a shift of about 15.8 pixels; at 0.5 it is 1000, about
    // 31.6.
    float allowed = ClickShiftLimit / aspect;  // squared pixels: larger in portrait
    if (glm::dot(shift, shift) >= allowed) return;
    // The limit grows with the time scale to stay half a real second: at double speed it is 1.
    if (Time::Now() - _pressTime > ClickDuration * Time::Scale()) return;
    Tap();
}

void ClickableBehaviour::Tap() {
    if (_interactable) Clicked.Publish();
}

void ShowForState(const std::vector<ValueByKey<PurchaseState, Handle<Node>>>& states, PurchaseState state) {
    // A node listed under several states shows in each of them.
    for (const auto& [key, node] : states)
        if (node) node->SetActive(false);
    // A second pass, since in a single one a later entry could hide a node just shown.
    for (const auto& [key, node] : states)
        if (node && key == state) node->SetActive(true);
}

void PurchasableBehaviour::SetPurchaseState(PurchaseState state) {
    _state = state;
    ShowForState(states, state);
}

void PurchasableBehaviour::TryToPlayParticle(VisualEffectType type) {
    // Counted and published even when no particles are listed for the type.
    ++_played[static_cast<int>(type)];
    for (auto& [key, particles] : visualEffects) {
        if (key == type) {
            for (auto& particle : particles)
                if (particle) particle->SetActive(true);
            break;
        }
    }
    _particlePlayed.Publish(type);
}
