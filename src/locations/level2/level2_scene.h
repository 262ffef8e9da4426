#pragma once

#include "locations/common/location_scene.h"

/// The Airframe Plant's scene: `Level2Plan` dressed with heavy forklifts and articulated trucks, the street in
/// front, and beyond it the quay with its cranes, container stacks and a moored ship. Named like every
/// location's scene (see `LocationScene`), under `Level2`. Build it with a kit made for `Level2Plan().hall`.
class Level2Scene : public LocationScene {
public:
    explicit Level2Scene(const ModelKit& kit);

private:
    void BuildGround(Node& ground) const override;
    void BuildCity(Node& city) const override;

    Model _lawn, _street, _backStreet, _pavement, _quay, _water;
    FloorMarks _marks;
};
