/*
 * Subscribes to touch input on waking, and for each tap casts a ray from the camera and taps the
 * object it hits.
 */
#include "locations/common/world_taps.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "factory/common/clickable.h"

void WorldTaps::OnAwake() {
    _tapped = Engine::Current().GetInput().Touch().tapped.Subscribe([this](glm::vec2 pixel) { OnTapped(pixel); });
}

void WorldTaps::OnTapped(glm::vec2 pixel) {
    Camera* camera = _camera.Get();
    if (!camera || !IsActive()) return;
    const auto hit = Engine::Current().Physics().Raycast(camera->ScreenToRay(pixel), RayLength);
    if (!hit) return;
    // Climbs from the collider's node, so a collider on a child part still reaches its object's
    // clickable. Only the first one found is tapped.
    for (Node* node = &hit->GetNode(); node; node = node->Parent()) {
        if (auto* clickable = node->Get<ClickableBehaviour>()) {
            clickable->Tap();
            return;
        }
    }
}
