#pragma once

#include "locations/common/location_scene.h"

/// The Final Assembly's scene: `Level3Plan` dressed with gantry cranes and plane-delivery tugs, a service
/// road in front, then the taxiway and the runway, with hangars and a control tower behind. Named like every
/// location's scene (see `LocationScene`), under `Level3`, with the jets' `FlightPath` and `PlaneExit` among
/// its waypoints. Build it with a kit made for `Level3Plan().hall`.
class Level3Scene : public LocationScene {
public:
    explicit Level3Scene(const ModelKit& kit);

private:
    void BuildGround(Node& ground) const override;
    void BuildCity(Node& city) const override;

    Model _lawn, _road, _backRoad, _pavement, _taxiway, _link, _runway, _hangar;
    FloorMarks _marks;
};
