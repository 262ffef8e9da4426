#include "locations/level1/level1_location.h"

#include "locations/level1/level1_scene.h"

const LocationRig& Level1Rig() {
    // The kit's models and the dressing, made once a run: the scene's mesh renderers point into them.
    static const ModelKit kit;
    static const Level1Scene scene(kit);
    static const LocationRig rig{
        .level = GameLevelId::Level1,
        .scene = scene,
        .product = kit.Product(),
        .loaderBox = {2.0f, 2.2f, 2.4f},
        .truckBox = {3.0f, 3.6f, 8.0f},
    };
    return rig;
}
