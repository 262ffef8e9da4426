#pragma once

#include "locations/common/location_scene.h"

/// The Engine Shop's scene: `Level1Plan` dressed with forklifts and box trucks in a small-town workshop, a
/// street in front and a back street behind. Named like every location's scene (see `LocationScene`), under
/// `Level1`.
class Level1Scene : public LocationScene {
public:
    explicit Level1Scene(const ModelKit& kit);

private:
    void BuildGround(Node& ground) const override;
    void BuildCity(Node& city) const override;

    Model _lawn, _street, _backStreet, _pavement, _aisleEdge, _aisleMiddle, _walkway, _carPark;
};
