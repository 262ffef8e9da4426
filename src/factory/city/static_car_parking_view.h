#pragma once

#include <vector>

#include "engine/scene/component.h"

class VehicleAppearanceView;

/// A parking spot of the city: half of them stay empty, the others hold one parked car, nose in or out.
class StaticCarParkingView : public Component {
public:
    explicit StaticCarParkingView(std::vector<VehicleAppearanceView*> appearances)
        : _appearances(std::move(appearances)) {}

protected:
    void OnStart() override;

private:
    std::vector<VehicleAppearanceView*> _appearances;
};
