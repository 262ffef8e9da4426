/*
 * Pays instant rewards into the wallet and tells each target to re-read its bonuses when an effect
 * it cares about starts or ends. Targets are held by plain pointer, so they must outlive the
 * subscriptions, which Dispose clears.
 */
#include "factory/effects/effects_controller.h"

#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"

void EffectsController::Initialize() {
    // First, so that an instant reward is credited before any consumer re-reads its bonuses.
    _subscriptions += _effects.EffectAdded().Subscribe([this](const EffectPerformData& data) { OnEffectAdded(data); });
    for (IEffectsTarget* target : _targets) {
        _subscriptions += _effects.EffectAdded().Subscribe([target](const EffectPerformData& data) {
            // An instant reward also passes through here; a target that does not fit its type
            // ignores it.
            if (target->IsFitEffect(data.Type)) target->ApplyEffectsBonuses();
        });
        _subscriptions += _effects.EffectFinished().Subscribe([target](EffectType type) {
            if (target->IsFitEffect(type)) target->ApplyEffectsBonuses();
        });
        // Picks up effects that were running before these subscriptions existed.
        target->ApplyEffectsBonuses();
    }
}

void EffectsController::OnEffectAdded(const EffectPerformData& data) {
    switch (data.Type) {
        case EffectType::InstantSoft:
        case EffectType::InstantCashWithBoost:
            _wallet.Add(CurrencyType::Dollars, data.Value, EarnSource::income, WalletIncomeProcessType::Instant);
            break;
        case EffectType::InstantHard:
            _wallet.Add(CurrencyType::Gold, data.Value, EarnSource::income, WalletIncomeProcessType::Instant);
            break;
        default: break;  // a timed multiplier
    }
}
