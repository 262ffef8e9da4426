/*
 * Picks the factory rig that belongs to a scene and builds a GameLocation from it, owned by the
 * caller.
 */
#include "locations/location_for_scene.h"

#include "locations/level1/level1_location.h"
#include "locations/level2/level2_location.h"
#include "locations/level3/level3_location.h"

std::unique_ptr<GameLocation> MakeLocation(SceneNames scene, LocationData& data, Node& root, glm::ivec2 picture) {
    switch (scene) {
        case SceneNames::Level1Scene: return std::make_unique<GameLocation>(data, Level1Rig(), root, picture);
        case SceneNames::Level2Scene: return std::make_unique<GameLocation>(data, Level2Rig(), root, picture);
        case SceneNames::Level3Scene: return std::make_unique<GameLocation>(data, Level3Rig(), root, picture);
        // Falls to the null return, which callers must check. Without a default label, compilers
        // can warn about a scene not handled here.
        case SceneNames::BootScene: break;
    }
    return nullptr;
}
