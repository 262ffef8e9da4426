/*
 * Flies a pooled jet from a start waypoint to a target and returns it to the pool on arrival. The
 * flying is done by the JetAi on the same node, which must exist or Mover throws.
 */
#include "factory/jets/jet_view.h"

#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "factory/movement/jet_ai.h"
#include "factory/movement/waypoint.h"

JetAi& JetView::Mover() const {
    auto* mover = GetNode().Get<JetAi>();
    if (!mover) throw std::logic_error("No JetAi on " + GetNode().Path());
    return *mover;
}

void JetView::Launch(const JetViewInfo& viewInfo) {
    _target = viewInfo.targetWaypoint;
    JetAi& mover = Mover();
    mover.PlaceAt(viewInfo.startWaypoint);
    SetColors(viewInfo.mainColor, viewInfo.secondColor);
    // Without a target the jet never sets off, and the next Update returns it to the pool.
    if (viewInfo.targetWaypoint) mover.GoTo(*viewInfo.targetWaypoint, std::nullopt, false, [this] { Dispose(); });
}

void JetView::SetColors(const glm::vec4& mainColor, const glm::vec4& secondaryColor) {
    _mainColor = mainColor;
    _secondaryColor = secondaryColor;
    // Collected once and kept across launches, so renderers added later are not coloured.
    if (_renderers.empty()) GetNode().GetAllInChildren(_renderers);
    for (MeshRenderer* renderer : _renderers) {
        renderer->SetColor(MainMaterial, mainColor);
        renderer->SetColor(SecondaryMaterial, secondaryColor);
    }
}

void JetView::Dispose() {
    ReturnToPool();
}

void JetView::OnDespawned() {
    _target.Reset();
    Mover().StopMovement(true);
}

void JetView::Update(double) {
    // The scene that held the jet's waypoints has ended.
    if (IsSpawned() && !_target) Dispose();
}
