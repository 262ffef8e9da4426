#include "locations/level3/level3_location.h"

#include "art/models/heavy_vehicles.h"
#include "locations/level3/level3_plan.h"
#include "locations/level3/level3_scene.h"

const LocationRig& Level3Rig() {
    // A kit whose hall and rooms are cut to the plan, made once a run like the dressing that points into it.
    static const ModelKit kit(Level3Plan().hall);
    static const Level3Scene scene(kit);
    static const LocationRig rig{
        .level = GameLevelId::Level3,
        .scene = scene,
        .product = kit.Airliner(),
        .gantryCranes = true,
        .planeTrucks = true,
        .loaderBox = {HeavyVehicles::GantryWidth, 4.0f, HeavyVehicles::GantryDepth},
        .truckBox = {3.0f, 3.0f, HeavyVehicles::TugLength},
    };
    return rig;
}
