#include "factory/city/appearances.h"

#include "engine/random/random.h"
#include "engine/scene/node.h"

void VehicleAppearanceView::SetIsActive(bool isActive) {
    GetNode().SetActive(isActive);
    if (!availableColors.empty()) {
        _color = availableColors[Random::Shared().Range(0, static_cast<int>(availableColors.size()))];
    }
}

void HideAll(const std::vector<CitizenAppearance*>& appearances) {
    for (CitizenAppearance* appearance : appearances) appearance->GetNode().SetActive(false);
}

CitizenAppearance* ShowOneOf(const std::vector<CitizenAppearance*>& appearances,
                             std::optional<CitizenAppearanceType> fits) {
    HideAll(appearances);
    std::vector<CitizenAppearance*> fitting;
    for (CitizenAppearance* appearance : appearances) {
        if (!fits || appearance->appearanceType == *fits) fitting.push_back(appearance);
    }
    if (fitting.empty()) return nullptr;
    CitizenAppearance* shown = fitting[Random::Shared().Range(0, static_cast<int>(fitting.size()))];
    shown->GetNode().SetActive(true);
    return shown;
}
