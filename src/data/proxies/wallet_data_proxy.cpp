/*
 * Keeps dollar and gold balances in step with the saved state and measures dollar income per time
 * window. After `SetGameState` ties the properties to the state, a change to a balance or a
 * pending amount is written back through its subscription. Credits pass through `Add`, which may
 * first park an amount as pending; spends pass through `TryConsume`. The gold price helpers change
 * nothing.
 */
#include "data/proxies/wallet_data_proxy.h"

#include <cmath>
#include <stdexcept>

#include "data/balances/game_balances.h"
#include "data/state/game_state_model.h"
#include "engine/time/time.h"

WalletDataProxy::WalletDataProxy(const GameBalances& balances) : _gameBalances(balances) {
    // Indexing creates the entry. `at` and `Balance` do not, so a currency left out here throws
    // when it is asked for.
    _balances[CurrencyType::Dollars];
    _balances[CurrencyType::Gold];
    for (auto currency : EnumValues<CurrencyType>()) _uncollected[currency];
}

int WalletDataProxy::TrackingTimeAmount() const {
    return _gameBalances.TrackingTimeAmount;
}

void WalletDataProxy::SetGameState(GameStateModel& state) {
    Balance(CurrencyType::Dollars).Set(state.dollars);
    // The lambda holds a reference into `state`, so the state must outlive these subscriptions.
    _subscriptions += Balance(CurrencyType::Dollars).Subscribe([&state](const BigAmount& v) { state.dollars = v; });
    Balance(CurrencyType::Gold).Set(state.gold);
    _subscriptions += Balance(CurrencyType::Gold).Subscribe([&state](const BigAmount& v) { state.gold = v; });

    for (auto currency : EnumValues<CurrencyType>()) {
        auto& saved = state.uncollectedCurrencies[currency];
        auto& pending = _uncollected.at(currency);
        pending.Set(saved);
        _subscriptions += pending.Subscribe([&saved](const BigAmount& v) { saved = v; });
        // Coins still flying when the game closed land now.
        if (saved.Sign() > 0 && _balances.contains(currency)) {
            // Both subscriptions must exist by now: the credit has to reach the saved balance, and
            // clearing `pending` has to clear `saved`. Otherwise the same amount would be credited
            // again at the next start.
            Add(currency, pending.Value(), EarnSource::income, WalletIncomeProcessType::Instant);
            pending.Set(0);
        }
    }

    // The window's first tick comes at once, so the dollars credited above form the first shown rate.
    auto tick = [this] {
        // Publishes the finished window's sum, then starts the next one from zero.
        _lastSecondsIncome.Set(_lastIncome);
        _lastIncome = 0;
    };
    tick();
    double window = _gameBalances.TrackingTimeAmount;
    _window = Time::Every(window, tick, window);

    HighestGoldCalculatePrice.Set(state.goldBarPrice);
    _subscriptions += HighestGoldCalculatePrice.Subscribe([&state](const BigAmount& v) { state.goldBarPrice = v; });
}

Property<BigAmount>& WalletDataProxy::Balance(CurrencyType currency) {
    auto it = _balances.find(currency);
    if (it == _balances.end()) throw std::out_of_range(fmt::format("no balance of {}", currency));
    return it->second;
}

void WalletDataProxy::Add(CurrencyType currency, const BigAmount& value, EarnSource source,
                          WalletIncomeProcessType process) {
    // A replaced balance is not income: nothing is published and the income window does not count
    // it.
    if (process == WalletIncomeProcessType::Replace) {
        Balance(currency).Set(value);
        return;
    }
    // Flying income is announced once, when it is remembered. For 100 dollars in four coins,
    // `AsyncRemember` publishes 100 and makes 100 pending; four `AsyncAdd` calls of 25 then move
    // it to the balance without publishing again.
    if (source != EarnSource::Ignore && process != WalletIncomeProcessType::AsyncAdd) {
        _incomeReceived.Publish(currency, value, source);
    }
    auto& pending = _uncollected.at(currency);
    if (process == WalletIncomeProcessType::AsyncRemember) {
        pending.Set(pending.Value() + value);
        return;
    }
    if (process == WalletIncomeProcessType::AsyncAdd) pending.Set(pending.Value() - value);
    auto& balance = Balance(currency);
    balance.Set(balance.Value() + value);
    // Counted when the balance grows, so remembered dollars enter the rate only as they land.
    if (currency == CurrencyType::Dollars) _lastIncome += value;
}

bool WalletDataProxy::HasRequired(CurrencyType currency, const BigAmount& value) const {
    return _balances.at(currency).Value() >= value;
}

bool WalletDataProxy::TryConsume(CurrencyType currency, const BigAmount& amount,
                                 const std::function<void()>& onConsumed) {
    if (!HasRequired(currency, amount)) return false;
    auto& balance = Balance(currency);
    // The balance is already lower when `SpentMoney` fires, and `onConsumed` runs last, so both
    // see the amount as paid.
    balance.Set(balance.Value() - amount);
    _spentMoney.Publish(currency, amount, SpendingSources::Common);
    if (onConsumed) onConsumed();
    return true;
}

BigAmount WalletDataProxy::CalculatePriceInGoldBars(const BigAmount& price, bool x5) const {
    return RoundGoldPrice(price / GoldBarPrice, x5);
}

// Rounds up to whole bars, between 1 and the cap. 3.2 bars cost 4; 37 bars cost 20 for a single
// level and 37 with `x5`; 250 bars with `x5` cost 100.
BigAmount WalletDataProxy::RoundGoldPrice(const BigAmount& goldToConsume, bool x5) {
    double cap = x5 ? 100 : MaxGoldPrice;
    if (goldToConsume.Magnitude() < 0 || goldToConsume.Sign() <= 0) return 1;
    double value = goldToConsume.ToDouble();  // infinite past the range of a double: the cap then holds
    return std::min(std::ceil(value), cap);
}

std::pair<BigAmount, int> WalletDataProxy::CalculateGoldPriceForLevel(GameLevelId level, int completedMilestones,
                                                                      GameLevelId lastLevel) const {
    if (level == GameLevelId::Level1 || level <= lastLevel) return {0, 0};
    int remaining =
        std::max(0, static_cast<int>(_gameBalances.autoUpgradeList.milestones.size()) - completedMilestones);
    // With 10 milestones in the list and 4 completed, 6 remain and the price is 100 + 25 * 6 =
    // 250. Completing more than the list holds leaves the base price of 100.
    return {100 + 25 * remaining, remaining};
}
