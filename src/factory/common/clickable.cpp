#include "factory/common/clickable.h"

#include <glm/geometric.hpp>

#include "engine/time/time.h"

void ClickableBehaviour::Press(glm::vec2 screenPosition) {
    _pressTime = Time::Now();
    _pressPosition = screenPosition;
}

void ClickableBehaviour::Release(glm::vec2 screenPosition, float aspect) {
    glm::vec2 shift = screenPosition - _pressPosition;
    float allowed = ClickShiftLimit / aspect;  // squared pixels: larger in portrait
    if (glm::dot(shift, shift) >= allowed) return;
    if (Time::Now() - _pressTime > ClickDuration * Time::Scale()) return;
    Tap();
}

void ClickableBehaviour::Tap() {
    if (_interactable) Clicked.Publish();
}

void PurchasableBehaviour::SetPurchaseState(PurchaseState state) {
    _state = state;
    for (auto& [key, node] : states)
        if (node) node->SetActive(key == state);
}

void PurchasableBehaviour::TryToPlayParticle(VisualEffectType type) {
    ++_played[static_cast<int>(type)];
    for (auto& [key, particles] : visualEffects)
        if (key == type) {
            for (auto& particle : particles)
                if (particle) particle->SetActive(true);
            break;
        }
    _particlePlayed.Publish(type);
}
