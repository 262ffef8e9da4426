/*
 * Wires the conveyors to their services and data, then polls them on a timer so that managed ones
 * keep producing. Initialize hands each conveyor its services before configuring it, since
 * configuring uses them. Dispose cancels the timer.
 */
#include "factory/conveyors/conveyors_controller.h"

#include <stdexcept>

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "engine/time/time.h"

void ConveyorsController::Initialize() {
    GameLevelId level = _services.levels.CurrentGameLevel();
    for (ConveyorPresenter* conveyor : _conveyors) {
        conveyor->ProvideDependencies(_services);
        conveyor->Configure(_data.GetObjectDataProxy(level, conveyor->Id));
    }
}

void ConveyorsController::Activate() {
    // Polling needs no arrival event: a busy line ignores the call, so a managed conveyor restarts
    // on the first tick after its line empties.
    _tick = Time::Every(ManagerTick, [this] {
        for (ConveyorPresenter* conveyor : _conveyors)
            if (conveyor->HasManager()) conveyor->TryToCreateProduct();
    });
}

bool ConveyorsController::IsFitEffect(EffectType type) const {
    return type == EffectType::ConveyorSpeedMultiplier || type == EffectType::ConveyorProductPriceMultiplier;
}

void ConveyorsController::ApplyEffectsBonuses() {
    double speed = _effects.GetEffectBonus(EffectType::ConveyorSpeedMultiplier, 1);
    double price = _effects.GetEffectBonus(EffectType::ConveyorProductPriceMultiplier, 1);
    // Both multipliers are replaced, not compounded, so repeated calls do no harm.
    for (ConveyorPresenter* conveyor : _conveyors) conveyor->ApplyEffects(speed, price);
}

ConveyorPresenter& ConveyorsController::GetConveyor(ConveyorId id) const {
    ConveyorPresenter* found = nullptr;
    for (ConveyorPresenter* conveyor : _conveyors) {
        if (conveyor->Id != id) continue;
        // The search goes on after a match, so that a duplicate id throws instead of the first one
        // winning silently.
        if (found) throw std::logic_error(fmt::format("{} is in the scene twice", id));
        found = conveyor;
    }
    if (!found) throw std::out_of_range(fmt::format("{} is not in the scene", id));
    return *found;
}

bool ConveyorsController::HasAnyAvailableConveyor() const {
    for (ConveyorPresenter* conveyor : _conveyors)
        if (conveyor->IsAvailableForInteraction()) return true;
    return false;
}
