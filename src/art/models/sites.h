#pragma once

#include <glm/glm.hpp>

#include "art/models/model.h"

/// The Airframe Plant's waterfront. Its water lies a step below the ground; the quay's top is at y = 0 and
/// its sea wall faces -z.
namespace Harbour {

/// Open water `size` x by z, its surface below the quay, with a few crests of waves.
Model Water(const glm::vec2& size);
/// A concrete quay `size` x by z with a yellow edge line and bollards along its -z edge.
Model Quay(const glm::vec2& size);
/// A ship-to-shore crane about 14 high whose boom reaches out over the water at -z; `variant` picks its paint.
Model DockCrane(int variant);
/// A shipping container 6 long (x), 2.4 wide and 2.6 high; `variant` picks its colour.
Model Container(int variant);
/// A container ship 26 long along x, moored with its side to the quay at +z.
Model Ship();

}  // namespace Harbour

/// The Final Assembly's airfield. Paved pieces have their top at y = 0.
namespace Airfield {

/// A runway `length` along x: edge lines, a dashed centre line and threshold stripes at both ends.
Model Runway(float length, float width);
/// A taxiway `length` along x with a yellow centre line.
Model Taxiway(float length, float width);
/// A hangar under a barrel roof, `size` x by z, its doors open towards -z.
Model Hangar(const glm::vec2& size);
/// A control tower about 11 high with a glass cab.
Model ControlTower();

}  // namespace Airfield
