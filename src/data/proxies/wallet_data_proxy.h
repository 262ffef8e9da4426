#pragma once

#include <map>
#include <tuple>

#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/level_ids.h"
#include "data/state/data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

class GameBalances;

NAMED_ENUM(SpendingSources, int, Common = 0);

/// How `Add` treats an amount.
NAMED_ENUM(WalletIncomeProcessType, int,
           Instant = 0,        // into the balance at once
           AsyncRemember = 1,  // recorded as pending while its coins fly
           AsyncAdd = 2,       // one landed coin: from pending into the balance
           Replace = 3);       // the balance becomes the amount (cheats)

/// The player's dollars and gold bars, the amounts still flying to the counters, the rate of dollar income
/// and the dollar value of a gold bar. Every credit and spend goes through here.
class WalletDataProxy : public IDataProxy {
public:
    /// Most gold bars a single-level price can cost.
    static constexpr int MaxGoldPrice = 20;

    explicit WalletDataProxy(const GameBalances& balances);

    void SetGameState(GameStateModel& state) override;

    const Property<BigAmount>& DollarsBalance() const { return _balances.at(CurrencyType::Dollars); }
    const Property<BigAmount>& GoldBalance() const { return _balances.at(CurrencyType::Gold); }
    const Property<BigAmount>& UncollectedBalance(CurrencyType currency) const { return _uncollected.at(currency); }
    /// Dollars credited in the last window of `TrackingTimeAmount` seconds.
    const Property<BigAmount>& LastSecondsIncome() const { return _lastSecondsIncome; }
    const Subject<CurrencyType, BigAmount, EarnSource>& IncomeReceived() const { return _incomeReceived; }
    const Subject<CurrencyType, BigAmount, SpendingSources>& SpentMoney() const { return _spentMoney; }
    int TrackingTimeAmount() const;

    /// The highest next price ever seen, on which the gold-bar price rests; only ever raised.
    Property<BigAmount> HighestGoldCalculatePrice;
    /// Dollars per gold bar; not saved, set by the economy.
    BigAmount GoldBarPrice;

    void Add(CurrencyType currency, const BigAmount& value, EarnSource source, WalletIncomeProcessType process);
    bool HasRequired(CurrencyType currency, const BigAmount& value) const;
    bool TryConsume(CurrencyType currency, const BigAmount& amount, const std::function<void()>& onConsumed = {});
    BigAmount CalculatePriceInGoldBars(const BigAmount& price, bool x5) const;
    static BigAmount RoundGoldPrice(const BigAmount& goldToConsume, bool x5);
    /// The gold price of buying a location at once, and the milestones that price stands for.
    std::pair<BigAmount, int> CalculateGoldPriceForLevel(GameLevelId level, int completedMilestones,
                                                         GameLevelId lastLevel) const;

private:
    Property<BigAmount>& Balance(CurrencyType currency);

    const GameBalances& _gameBalances;
    std::map<CurrencyType, Property<BigAmount>> _balances;     // dollars and gold only
    std::map<CurrencyType, Property<BigAmount>> _uncollected;  // every currency
    Property<BigAmount> _lastSecondsIncome;
    Subject<CurrencyType, BigAmount, EarnSource> _incomeReceived;
    Subject<CurrencyType, BigAmount, SpendingSources> _spentMoney;
    BigAmount _lastIncome;
    Subscription _window;
    Subscriptions _subscriptions;
};
