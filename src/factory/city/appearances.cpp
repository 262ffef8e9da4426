/*
 * Picks random looks: a paint colour for a vehicle body, and one visible appearance among a
 * person's. Both draw from the shared random generator.
 */
#include "factory/city/appearances.h"

#include "engine/random/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

void VehicleAppearanceView::SetIsActive(bool isActive) {
    GetNode().SetActive(isActive);
    // Without colours the materials and _color stay as they were.
    if (availableColors.empty()) return;
    _color = availableColors[Random::Shared().Range(0, static_cast<int>(availableColors.size()))];
    for (MeshRenderer* renderer : meshesToRecolor) {
        // Names are gathered first, so that SetColor never runs while the materials are being
        // walked.
        std::vector<std::string> painted;
        for (const Material& material : renderer->Materials()) {
            if (material.name.find(PaintMaterial) != std::string::npos) painted.push_back(material.name);
        }
        for (const std::string& name : painted) renderer->SetColor(name, _color);
    }
}

void HideAll(const std::vector<CitizenAppearance*>& appearances) {
    for (CitizenAppearance* appearance : appearances) appearance->GetNode().SetActive(false);
}

CitizenAppearance* ShowOneOf(const std::vector<CitizenAppearance*>& appearances,
                             std::optional<CitizenAppearanceType> fits) {
    // Hiding comes first, so at most one look is visible afterwards, and none when nullptr is
    // returned.
    HideAll(appearances);
    std::vector<CitizenAppearance*> fitting;
    for (CitizenAppearance* appearance : appearances) {
        // An empty fits admits every look.
        if (!fits || appearance->appearanceType == *fits) fitting.push_back(appearance);
    }
    if (fitting.empty()) return nullptr;
    CitizenAppearance* shown = fitting[Random::Shared().Range(0, static_cast<int>(fitting.size()))];
    shown->GetNode().SetActive(true);
    return shown;
}
