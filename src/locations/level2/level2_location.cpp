#include "locations/level2/level2_location.h"

#include "locations/level2/level2_plan.h"
#include "locations/level2/level2_scene.h"

const LocationRig& Level2Rig() {
    // A kit whose hall and rooms are cut to the plan, made once a run like the dressing that points into it.
    static const ModelKit kit(Level2Plan().hall);
    static const Level2Scene scene(kit);
    static const LocationRig rig{
        .level = GameLevelId::Level2,
        .scene = scene,
        .product = kit.AirframeSection(),
        .loaderBox = {2.4f, 2.6f, 3.0f},
        .truckBox = {3.2f, 4.0f, 10.0f},
    };
    return rig;
}
