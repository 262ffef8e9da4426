#pragma once

#include <vector>

#include "factory/conveyors/conveyor_presenter.h"
#include "factory/effects/effects_controller.h"

class ConveyorsDataProxy;
class EffectsDataProxy;

/// The location's five conveyors: sets them up from their data, and makes the managed ones produce on a
/// 0.1 s tick. Applies the conveyor effects.
class ConveyorsController : public IEffectsTarget {
public:
    static constexpr double ManagerTick = 0.1;  // seconds

    ConveyorsController(std::vector<ConveyorPresenter*> conveyors, ConveyorsDataProxy& data, EffectsDataProxy& effects,
                        ConveyorServices services)
        : _conveyors(std::move(conveyors)), _data(data), _effects(effects), _services(services) {}

    void Initialize();
    void Activate();
    void Dispose() { _tick.Cancel(); }

    bool IsFitEffect(EffectType type) const override;
    void ApplyEffectsBonuses() override;

    /// Throws when the scene holds the id not exactly once.
    ConveyorPresenter& GetConveyor(ConveyorId id) const;
    bool HasAnyAvailableConveyor() const;
    const std::vector<ConveyorPresenter*>& Conveyors() const { return _conveyors; }

private:
    std::vector<ConveyorPresenter*> _conveyors;
    ConveyorsDataProxy& _data;
    EffectsDataProxy& _effects;
    ConveyorServices _services;
    Subscription _tick;
};
