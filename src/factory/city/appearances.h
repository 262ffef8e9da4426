#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "core/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class MeshRenderer;
class WheelsVehicleView;

/// One body a car can wear, with the colours its paint may take.
class VehicleAppearanceView : public Component {
public:
    /// Materials whose name contains this take the paint colour.
    static constexpr std::string_view PaintMaterial = "CarChangeMaterial";

    std::vector<glm::vec4> availableColors;
    std::vector<MeshRenderer*> meshesToRecolor;      // on this body's node or below it
    WheelsVehicleView* wheelsVehicleView = nullptr;  // likewise

    /// Shows or hides the body; either way a new paint colour is picked when the body has any.
    void SetIsActive(bool isActive);
    const glm::vec4& Color() const { return _color; }

private:
    glm::vec4 _color{1};
};

NAMED_ENUM(CitizenAppearanceType, int, FactoryWorker = 0, OfficeWorker = 1, Other = 2);

/// One look a person can have.
class CitizenAppearance : public Component {
public:
    explicit CitizenAppearance(CitizenAppearanceType type) : appearanceType(type) {}
    CitizenAppearanceType appearanceType;
};

/// Hides every look of a person.
void HideAll(const std::vector<CitizenAppearance*>& appearances);
/// Hides every look and shows one chosen uniformly among those that `fits`; none when none fits.
CitizenAppearance* ShowOneOf(const std::vector<CitizenAppearance*>& appearances,
                             std::optional<CitizenAppearanceType> fits = std::nullopt);
