#pragma once

#include <vector>

#include "core/ids/effect_type.h"
#include "engine/reactive/subscription.h"

class EffectsDataProxy;
class WalletDataProxy;
struct EffectPerformData;

/// A scene service whose numbers follow some kinds of running effect.
class IEffectsTarget {
public:
    virtual ~IEffectsTarget() = default;
    virtual bool IsFitEffect(EffectType type) const = 0;
    /// Re-reads the current bonuses and applies them.
    virtual void ApplyEffectsBonuses() = 0;
};

/// Joins the running effects to the location's factory: instant rewards go to the wallet, and every effect
/// that starts or ends makes the consumers of its kind re-read their bonuses. The effects already running
/// when the scene starts apply at once.
class EffectsController {
public:
    EffectsController(EffectsDataProxy& effects, WalletDataProxy& wallet, std::vector<IEffectsTarget*> targets)
        : _effects(effects), _wallet(wallet), _targets(std::move(targets)) {}

    void Initialize();
    void Dispose() { _subscriptions.Clear(); }

private:
    void OnEffectAdded(const EffectPerformData& data);

    EffectsDataProxy& _effects;
    WalletDataProxy& _wallet;
    std::vector<IEffectsTarget*> _targets;
    Subscriptions _subscriptions;
};
