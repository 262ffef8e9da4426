/*
 * Connects the truck places of a location to the contracts, money and tutorial around them.
 * Initialize gives each place its truck data and follows its events. When a place reports a
 * departure, the cargo is turned into income, shown as dollars flying from the truck's place on
 * screen, and counted as a delivery. The places are plain pointers that the subscriptions capture
 * too, so they must outlive those subscriptions.
 */
#include "factory/parking/factory_parking.h"

#include <stdexcept>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "economy/operations/economy_operations_manager.h"

void FactoryParkingPresenter::Initialize() {
    for (FactoryParkingPlacePresenter* place : _places) {
        _d.city.RegisterFocusObject(FocusableObjectInfo{place->Id, FocusableParameters::Null}, place->Truck());
        place->Truck().regularContract = &_d.balances.GetContractData(_d.level, ContractId::Default);
        place->Configure(_d.trucks.GetObjectDataProxy(_d.level, place->Id), _placeServices);
        const auto& contract = _d.contracts.GetActiveTruckContract(_d.level, place->Id);
        _subscriptions +=
            contract.Subscribe([this, place](const ContractViewInfo& info) { SetContractLook(*place, info); });
        _subscriptions += place->TruckArrived().Subscribe([this](TruckId id) {
            if (_d.tutorial.IsAnyActiveTutorial()) _d.tutorial.TrackInteraction(TutorialAction::InteractWithTarget, id);
        });
        _subscriptions +=
            place->TruckLeft().Subscribe([this, place](const LeftTruckInfo& info) { OnTruckLeft(*place, info); });
        // The contract is captured by reference and read when the upgrade happens, so the truck
        // gets the look of the contract active then. The referenced object must stay alive until
        // Dispose.
        _subscriptions += place->TruckUpgraded().Subscribe(
            [this, place, &contract](TruckId) { SetContractLook(*place, contract.Value()); });
    }
    for (FactoryParkingPlacePresenter* place : _places) place->Initialize();
}

void FactoryParkingPresenter::SetContractLook(FactoryParkingPlacePresenter& place, const ContractViewInfo& contract) {
    // Only a non-regular contract still in progress changes the look; a regular or finished one
    // falls back to Default.
    ContractId id = !contract.IsRegular() && !contract.IsFinished() ? contract.GetContractId() : ContractId::Default;
    place.Truck().ConfigureVisualByContract(_d.balances.GetContractData(_d.level, id));
}

void FactoryParkingPresenter::OnTruckLeft(FactoryParkingPlacePresenter& place, const LeftTruckInfo& info) {
    const auto& contract = _d.contracts.GetActiveTruckContract(_d.level, info.truckId).Value();
    BigAmount amount = _d.economy.ProcessTruckIncome(info.collectedResources, contract);
    // Right after a change of location the registry can be empty; the coins then start at the truck itself.
    const ICameraFocusTarget* target = _d.city.GetObjectPositionById(info.truckId);
    if (!target) target = &place.Truck();
    Node* pointer = target->PointerPosition();
    glm::vec3 start = (pointer ? *pointer : target->TargetCenter()).WorldPosition();
    // The converter is an optional function; while none is set, the dollars start at the screen's
    // zero point.
    glm::vec2 screen = _d.cameras.ConvertToScreenPosition ? _d.cameras.ConvertToScreenPosition(start) : glm::vec2(0);
    _d.flyingItems.AddDollars(amount, EarnSource::income, screen, true);
    _d.gameActions.CompleteDelivery(_d.level);
    if (_d.tutorial.IsAnyActiveTutorial())
        _d.tutorial.TrackInteraction(TutorialAction::InteractWithTarget, info.truckId);
}

bool FactoryParkingPresenter::HasAnyAvailableTruck() const {
    for (FactoryParkingPlacePresenter* place : _places)
        if (place->IsAvailableForInteraction()) return true;
    return false;
}

void FactoryParkingPresenter::NotifyCantWork() {
    // A truck on the road or with space left is skipped: only one that stands full on its idle
    // position gives the notice.
    for (FactoryParkingPlacePresenter* place : _places)
        if (place->IsTruckOnIdlePosition() && place->IsFull()) place->NotifyCantWork();
}

FactoryParkingPlacePresenter& FactoryParkingPresenter::GetTruckPlacePresenter(TruckId id) const {
    FactoryParkingPlacePresenter* found = nullptr;
    // The loop goes on after a match so that a second place with the same id is caught. A
    // duplicate throws logic_error and an unknown id out_of_range, so callers need no null check.
    for (FactoryParkingPlacePresenter* place : _places) {
        if (place->Id != id) continue;
        if (found) throw std::logic_error(fmt::format("{} is in the scene twice", id));
        found = place;
    }
    if (!found) throw std::out_of_range(fmt::format("{} is not in the scene", id));
    return *found;
}

// These are the same three effects that ApplyEffectsBonuses reads. A type added there but not here
// would be reported as not fitting this target.
bool FactoryParkingPresenter::IsFitEffect(EffectType type) const {
    return type == EffectType::TruckLoadSpeedMultiplier || type == EffectType::TruckCapacityMultiplier ||
           type == EffectType::TruckSpeedMultiplier;
}

void FactoryParkingPresenter::ApplyEffectsBonuses() {
    double speed = _d.effects.GetEffectBonus(EffectType::TruckSpeedMultiplier, 1);
    double load = _d.effects.GetEffectBonus(EffectType::TruckLoadSpeedMultiplier, 1);
    double capacity = _d.effects.GetEffectBonus(EffectType::TruckCapacityMultiplier, 1);
    // Each place gets all three multipliers on every call, whichever effect changed.
    for (FactoryParkingPlacePresenter* place : _places) place->ApplyEffects(speed, load, capacity);
}
