/*
 * Answers lookups for a city: focus targets by key, and random exits, car paths, citizen walks and
 * interest points. Lookups give nullptr or an empty optional when nothing suits, so callers must
 * check. Car paths also carry a timed reservation, which RandomTransportPath respects and
 * ReservePath sets.
 */
#include "factory/city/city_coordinator_view.h"

#include <algorithm>

#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/conveyors/products.h"

void CityCoordinatorView::RegisterFocusObject(const FocusableObjectInfo& objectInfo, ICameraFocusTarget& target) {
    _focusObjects.insert_or_assign(objectInfo, Registered{&target, &target.TargetCenter()});
}

ICameraFocusTarget* CityCoordinatorView::GetObjectPosition(const std::optional<FocusableObjectInfo>& objectInfo) const {
    if (!objectInfo) return nullptr;
    auto found = _focusObjects.find(*objectInfo);
    // The target is a raw pointer, so the handle of its centre node is checked before the pointer
    // is given out.
    if (found == _focusObjects.end() || !found->second.center) return nullptr;
    return found->second.target;
}

ICameraFocusTarget* CityCoordinatorView::GetObjectPositionById(const ObjectId& id) const {
    // Finds only a target registered with Null parameters; the same id under other parameters is
    // another key.
    return GetObjectPosition(FocusableObjectInfo{id, FocusableParameters::Null});
}

void CityCoordinatorView::RegisterFocusObject(TutorialObjects key, ProductView& product) {
    _products.insert_or_assign(key, Handle<ProductView>(product));
}

ICameraFocusTarget* CityCoordinatorView::GetObjectPosition(TutorialObjects key) const {
    auto found = _products.find(key);
    return found == _products.end() ? nullptr : found->second.Get();
}

const CityCoordinatorView::WaypointPair* CityCoordinatorView::RandomTruckDeparturePoint() const {
    if (tracksExitPoints.empty()) return nullptr;
    return &tracksExitPoints[Random::Shared().Range(0, static_cast<int>(tracksExitPoints.size()))];
}

PathPair* CityCoordinatorView::RandomTransportPath() {
    std::vector<PathPair*> free;
    for (PathPair& path : vehiclePaths) {
        if (!path.isReserved) free.push_back(&path);
    }
    if (free.empty()) return nullptr;
    return free[Random::Shared().Range(0, static_cast<int>(free.size()))];
}

void CityCoordinatorView::ReservePath(PathPair& path, double seconds) {
    path.isReserved = true;
    // The key and the callback both hold the path's address, so vehiclePaths must not be resized
    // while a release is pending.
    _releases[&path] = Time::After(seconds, [&path] { path.isReserved = false; });
}

std::optional<PathPair> CityCoordinatorView::GenerateRandomCitizenPathByTargets() const {
    // Looks for a target unlike the first, which proves that two different ones exist: {A, A} has
    // none, {A, A, B} has B. On an empty list the lambda, and so front(), is never called.
    const auto distinct = std::find_if(citizenTargets.begin(), citizenTargets.end(),
                                       [&](Waypoint* target) { return target != citizenTargets.front(); });
    if (citizenTargets.empty() || distinct == citizenTargets.end()) return std::nullopt;
    Random& random = Random::Shared();
    const int count = static_cast<int>(citizenTargets.size());
    Waypoint* start = citizenTargets[random.Range(0, count)];
    // The redraw below ends because a different target is known to exist.
    Waypoint* end = start;
    while (end == start) end = citizenTargets[random.Range(0, count)];
    return PathPair{false, start, end};
}

void CityCoordinatorView::RegisterPoint(InterestPointType type, Waypoint& waypoint) {
    // A waypoint registered twice is listed twice, and GetPoint then draws it twice as often.
    _interestPoints[type].push_back(&waypoint);
}

Waypoint* CityCoordinatorView::GetPoint(InterestPointType type) const {
    auto found = _interestPoints.find(type);
    if (found == _interestPoints.end() || found->second.empty()) return nullptr;
    return found->second[Random::Shared().Range(0, static_cast<int>(found->second.size()))];
}
