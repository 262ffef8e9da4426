// The four stages of every upgradable thing side by side, drawn at one scale, so that a glance tells whether
// each stage has its own silhouette and looks better than the last.
#include <fmt/core.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "art/models/model_kit.h"
#include "art/models/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_widget.h"
#include "sheets.h"

namespace {

constexpr glm::ivec2 StagePixels{420, 600};  // each stage's picture, narrower than 3:4 for the captions

struct Kind {
    std::string file;
    std::string title;
    std::function<const Model&(const ModelKit&, int)> stage;
    float heading = 0;  // vehicles show their side and front
    bool livery = false;
};

std::vector<Kind> Kinds() {
    return {
        {"stages_conveyor", "Conveyor", [](const ModelKit& k, int s) -> const Model& { return k.Conveyor(s); }, 0,
         true},
        {"stages_forklift", "Forklift", [](const ModelKit& k, int s) -> const Model& { return k.Forklift(s); }, 135},
        {"stages_box_truck", "Box truck", [](const ModelKit& k, int s) -> const Model& { return k.Truck(s); }, 135,
         true},
        {"stages_heavy_forklift", "Heavy forklift",
         [](const ModelKit& k, int s) -> const Model& { return k.HeavyForklift(s); }, 135},
        {"stages_articulated_truck", "Articulated truck",
         [](const ModelKit& k, int s) -> const Model& { return k.ArticulatedTruck(s); }, 135, true},
        {"stages_gantry_crane", "Gantry crane",
         [](const ModelKit& k, int s) -> const Model& { return k.GantryCrane(s); }},
        {"stages_tug", "Tug", [](const ModelKit& k, int s) -> const Model& { return k.Tug(s); }, 135},
        {"stages_power_room", "Power room",
         [](const ModelKit& k, int s) -> const Model& { return k.Room(RoomId::PowerRoom, s); }},
        {"stages_marketing_room", "Marketing",
         [](const ModelKit& k, int s) -> const Model& { return k.Room(RoomId::Marketing, s); }},
    };
}

/// One stage alone, framed with `halfHeight` world units above and below its middle: the same for every stage
/// of a kind, so that the pictures compare in size.
Image DrawStage(const SheetTools& tools, const Kind& kind, const Model& model, const std::string& caption,
                float halfHeight) {
    MeshBuilder floor;
    floor.Use({.name = "floor", .color = Rgb(0xE4E9F0)}).Box({80, 0.2f, 80}, 0, At(0, -0.2f, 0));
    const Mesh floorMesh = floor.Build();  // before the studio, which draws it
    Studio studio(StagePixels);
    studio.World().AddChild("Floor").Add<MeshRenderer>(floorMesh, true);
    const glm::quat turn = glm::angleAxis(glm::radians(kind.heading), glm::vec3(0, 1, 0));
    const ModelNodes nodes = Spawn(studio.World(), "Model", model);
    nodes.node->SetLocalRotation(turn);
    if (kind.livery) {
        SetColorInTree(*nodes.node, "livery", Rgb(0x3D7DD8));
        SetColorInTree(*nodes.node, "liveryTrim", Rgb(0xFFC931));
    }
    const Bounds placed = model.Extent().Transformed(glm::mat4_cast(turn));
    // A little low in the picture, to leave the bottom to the caption.
    studio.Frame(placed.Center() - CameraRotation(50, 15) * glm::vec3(0, halfHeight * 0.12f, 0), halfHeight);
    auto& label = tools.theme.Label(studio.Captions(), "caption", caption, TextSize::Title, tools.theme.Dark());
    label.Anchor({0.5f, 0}, {0.5f, 0}, {0, 60});
    return studio.Draw(tools.renderer);
}

Image DrawKind(const SheetTools& tools, const ModelKit& kit, const Kind& kind) {
    const glm::quat view = CameraRotation(50, 15);
    const glm::quat turn = glm::angleAxis(glm::radians(kind.heading), glm::vec3(0, 1, 0));
    // The largest stage, as the camera sees it, sets the scale of all four.
    glm::vec2 largest{0};
    for (int stage = 0; stage < StageCount; ++stage) {
        const Bounds seen = kind.stage(kit, stage).Extent().Transformed(glm::mat4_cast(glm::inverse(view) * turn));
        largest = glm::max(largest, glm::vec2(seen.Size()));
    }
    const float aspect = static_cast<float>(StagePixels.x) / static_cast<float>(StagePixels.y);
    const float halfHeight = std::max(largest.y * 0.62f, largest.x * 0.56f / aspect);
    std::vector<Image> pictures;
    fmt::print("{} triangles:", kind.title);
    for (int stage = 0; stage < StageCount; ++stage) fmt::print(" {}", kind.stage(kit, stage).TriangleCount());
    fmt::print("\n");
    for (int stage = 0; stage < StageCount; ++stage) {
        const char* grade = stage == 0 ? " patched-up" : stage == StageCount - 1 ? " gleaming" : "";
        pictures.push_back(DrawStage(tools, kind, kind.stage(kit, stage),
                                     fmt::format("{} {}{}", kind.title, stage + 1, grade), halfHeight));
    }
    return SideBySide(pictures, 4, {0x24, 0x36, 0x5E, 255});
}

}  // namespace

bool DrawStageSheets(const SheetTools& tools) {
    const ModelKit kit;
    bool saved = true;
    for (const Kind& kind : Kinds()) saved = tools.Save(DrawKind(tools, kit, kind), kind.file) && saved;
    return saved;
}
