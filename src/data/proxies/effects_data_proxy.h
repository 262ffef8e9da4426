#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/effect_type.h"
#include "core/value_by_key.h"
#include "data/state/data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

/// An effect to be added: a multiplier for timed types, an amount of money for the instant ones.
struct EffectPerformData {
    EffectType Type = EffectType::IncomeBoost;
    BigAmount Value;
    float Minutes = 0;

    EffectPerformData() = default;
    EffectPerformData(EffectType type, double value, int minutes)
        : Type(type), Value(value), Minutes(static_cast<float>(minutes)) {}
};

/// A running effect as the screens show it.
struct EffectViewInfo {
    EffectType Type = EffectType::IncomeBoost;
    std::int32_t RemainSeconds = 0;
    std::int32_t TotalSeconds = 0;
    double Value = 0;

    EffectViewInfo(EffectType type, const EffectModel& model, std::optional<double> value = std::nullopt)
        : Type(type),
          RemainSeconds(model.remainSeconds),
          TotalSeconds(model.totalSeconds),
          Value(value.value_or(model.value)) {}
};

/// The running timed boosts and instant rewards, grouped by type, counted down every second and carried on
/// while the player is away. Answers the combined multiplier of a type.
class EffectsDataProxy : public IDataProxy {
public:
    /// For one effect: the seconds of a skipped span it was active, and its value.
    using OfflineEffect = ValueByKey<EffectType, std::pair<int, double>>;

    void SetGameState(GameStateModel& state) override;
    /// A gain of focus restarts the countdown, which ticks once at once.
    void OnApplicationFocus(bool hasFocus);

    /// Adds each item: an effect of the same type and value gains its seconds, else a new one starts.
    void AddEffect(EventId eventId, const std::vector<EffectPerformData>& items);
    void AddEventEffects(EventId eventId, const std::vector<EffectPerformData>& items) { AddEffect(eventId, items); }
    void RemoveEventEffects(EventId eventId);
    /// Adds `extendTime` seconds (each effect's own total when none) to the effects of an event.
    void ExtendEventEffects(EventId eventId, std::optional<int> extendTime = std::nullopt);
    /// Applies an absence at once; a negative span (the clock was set back) counts as none.
    void SkipOfflineTime(int offlineTime);
    /// 1 + the sum of (value - 1) over the type's running effects; `fallback` when none runs.
    double GetEffectBonus(EffectType type, double fallback) const;
    /// The one running effect of the type with exactly this value.
    std::optional<EffectViewInfo> GetEffectInfo(EffectType type, double specificMultiplier) const;

    const std::map<EffectType, std::vector<EffectModel>>& Effects() const { return *_models; }
    const std::vector<OfflineEffect>& OfflineActiveEffects() const { return _offlineActiveEffects; }
    const Subject<bool>& EffectsUpdated() const { return _effectsUpdated; }
    const Subject<EffectPerformData>& EffectAdded() const { return _effectAdded; }
    const Subject<EffectType>& EffectFinished() const { return _effectFinished; }

private:
    void StartCountdown();
    void Tick();

    std::map<EffectType, std::vector<EffectModel>>* _models = nullptr;  // the saved effects themselves
    std::vector<OfflineEffect> _offlineActiveEffects;
    Subject<bool> _effectsUpdated;
    Subject<EffectPerformData> _effectAdded;
    Subject<EffectType> _effectFinished;
    Subscription _timer;
};
