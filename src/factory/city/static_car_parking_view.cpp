/*
 * Hides all the spot's bodies, then draws evenly between switching the whole spot off and showing
 * one body, turned one way or the other.
 */
#include "factory/city/static_car_parking_view.h"

#include <glm/gtc/quaternion.hpp>

#include <numbers>

#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "factory/city/appearances.h"

void StaticCarParkingView::OnStart() {
    for (VehicleAppearanceView* appearance : _appearances) appearance->SetIsActive(false);
    Random& random = Random::Shared();
    // The empty list is tested first, so the draw below has a body to pick.
    if (_appearances.empty() || random.Range(0, 2) == 0) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    VehicleAppearanceView& parked = *_appearances[random.Range(0, static_cast<int>(_appearances.size()))];
    parked.SetIsActive(true);
    const float yaw = random.Range(0, 2) == 0 ? 0.0f : std::numbers::pi_v<float>;
    parked.GetNode().SetLocalRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}
