#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/pool.h"
#include "factory/city/city_coordinator_view.h"

class CitizenAppearance;
class CitizenView;
class HumanAi;

/// The spawn record of a citizen: the walk, and who hears when it is over.
struct CitizenViewInfo {
    PathPair path;
    std::function<void(CitizenView&)> onDespawned;
};

/// A pooled person of the city who walks from one place to another in one of their looks, and goes back to
/// the pool on arrival. The node carries the `HumanAi`; each look is a child with a `CitizenAppearance`.
class CitizenView : public Poolable {
public:
    explicit CitizenView(std::vector<CitizenAppearance*> appearances) : _appearances(std::move(appearances)) {}

    void Launch(const CitizenViewInfo& viewInfo);
    /// Back to the pool, then the despawn callback.
    void Dispose();

    HumanAi& Walker() const;

protected:
    void OnAwake() override;
    void OnDespawned() override;

private:
    std::vector<CitizenAppearance*> _appearances;
    std::function<void(CitizenView&)> _onDespawned;
    Subscription _dispose;
};
