/*
 * Counts the saved effects down in place, through a pointer into the game state, so they need no
 * separate write-back. SetGameState must come first, since the methods that touch effects
 * dereference that pointer. An effect ends by the one-second tick, by an absence applied in one go
 * or together with its event, and its type is published once for each effect that ends.
 */
#include "data/proxies/effects_data_proxy.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

void EffectsDataProxy::SetGameState(GameStateModel& state) {
    _models = &state.activeEffects;
    StartCountdown();
}

void EffectsDataProxy::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) StartCountdown();
}

void EffectsDataProxy::StartCountdown() {
    // The old timer is released before a new one is made, so a repeated gain of focus does not
    // leave two countdowns running.
    _timer = Subscription();
    Tick();
    _timer = Time::Every(
        1, [this] { Tick(); }, 1);
}

void EffectsDataProxy::Tick() {
    for (auto& [type, effects] : *_models) {
        std::vector<EffectModel> kept;
        std::vector<EffectType> finished;
        for (auto effect : effects) {
            // An effect with 2 seconds left goes to 1 and stays; the next tick takes it to 0 and
            // it ends.
            if (--effect.remainSeconds > 0) {
                kept.push_back(effect);
            } else {
                finished.push_back(type);
            }
        }
        // The shortened list is in place before anything is published, so a handler that asks for
        // the bonus no longer counts the ended effects.
        effects = std::move(kept);
        for (auto finishedType : finished) {
            _effectFinished.Publish(finishedType);
            Log::Info("Effect: Key: {}", finishedType);
        }
    }
}

void EffectsDataProxy::AddEffect(EventId eventId, const std::vector<EffectPerformData>& items) {
    for (const auto& item : items) {
        // The cast drops fractions of a second: 1.5 minutes give 90 seconds. A new effect of 0
        // minutes ends on the next tick.
        auto duration = static_cast<int>(item.Minutes * 60.0f);
        auto& effects = (*_models)[item.Type];
        double value = item.Value.ToDouble();
        auto same = std::find_if(effects.begin(), effects.end(), [&](const EffectModel& effect) {
            return (BigAmount(effect.value) - item.Value).ToDouble() == 0;
        });
        if (same != effects.end()) {
            // Adding 5 minutes to an effect with 60 of 300 seconds left gives 360 of 600. The
            // entry keeps the event id it was created with.
            same->remainSeconds += duration;
            same->totalSeconds += duration;
        } else {
            effects.push_back({value, duration, duration, eventId});
        }
        _effectAdded.Publish(item);
    }
    _effectsUpdated.Publish(true);
}

void EffectsDataProxy::RemoveEventEffects(EventId eventId) {
    for (auto& [type, effects] : *_models) {
        auto removed = std::erase_if(effects, [&](const EffectModel& effect) { return effect.eventId == eventId; });
        for (std::size_t i = 0; i < removed; ++i) _effectFinished.Publish(type);
    }
    _effectsUpdated.Publish(true);
}

void EffectsDataProxy::ExtendEventEffects(EventId eventId, std::optional<int> extendTime) {
    for (auto& [type, effects] : *_models) {
        for (auto& effect : effects) {
            if (effect.eventId != eventId) continue;
            int extra = extendTime.value_or(effect.totalSeconds);
            effect.remainSeconds += extra;
            effect.totalSeconds += extra;
        }
    }
    _effectsUpdated.Publish(true);
}

void EffectsDataProxy::SkipOfflineTime(int offlineTime) {
    offlineTime = std::max(offlineTime, 0);
    _offlineActiveEffects.clear();
    for (auto& [type, effects] : *_models) {
        std::vector<EffectModel> kept;
        int finished = 0;
        for (auto effect : effects) {
            int old = effect.remainSeconds;
            effect.remainSeconds = old - offlineTime;
            bool ended = effect.remainSeconds <= 0;
            // Records the seconds the effect really covered: with 100 left, an absence of 30
            // records 30 and leaves 70, while one of 250 records 100 and ends it.
            _offlineActiveEffects.push_back({type, {ended ? old : offlineTime, effect.value}});
            if (ended) {
                ++finished;
            } else {
                kept.push_back(effect);
            }
        }
        effects = std::move(kept);
        for (int i = 0; i < finished; ++i) _effectFinished.Publish(type);
    }
    _effectsUpdated.Publish(true);
}

double EffectsDataProxy::GetEffectBonus(EffectType type, double fallback) const {
    auto it = _models->find(type);
    if (it == _models->end() || it->second.empty()) return fallback;
    double bonus = 1;
    // Bonuses add up and do not multiply: values 2 and 1.5 give 1 + 1 + 0.5 = 2.5.
    for (const auto& effect : it->second) bonus += effect.value - 1;
    return bonus;
}

std::optional<EffectViewInfo> EffectsDataProxy::GetEffectInfo(EffectType type, double specificMultiplier) const {
    auto it = _models->find(type);
    if (it == _models->end()) return std::nullopt;
    const EffectModel* found = nullptr;
    for (const auto& effect : it->second) {
        if (effect.value != specificMultiplier) continue;
        // AddEffect merges equal values, so a second match means the list broke that rule.
        if (found) throw std::logic_error(fmt::format("two {} effects of value {}", type, specificMultiplier));
        found = &effect;
    }
    if (!found) return std::nullopt;
    return EffectViewInfo(type, *found);
}
