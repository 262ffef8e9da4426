/*
 * Binds the shipped balances before the proxies are built on them, then attaches one game state to
 * each listed proxy.
 */
#include "economy/economy_fixture.h"

#include "support/shipped_data.h"

EconomyFixture::EconomyFixture() : balances(ShippedBalances()) {
    for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&levels, &wallet, &effects, &reputation, &income,
                                                                &conveyors, &loaders, &trucks, &rooms, &contracts})
        proxy->SetGameState(state);
}
