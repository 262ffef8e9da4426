#include "economy/economy_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/balances/balances_loader.h"

namespace {

const GameBalances& Shipped() {
    static const GameBalances balances = [] {
        const char* assets = std::getenv("RIVETWING_ASSETS");
        return BalancesLoader::Load(std::filesystem::path(assets ? assets : "assets") / "balances");
    }();
    return balances;
}

}  // namespace

EconomyFixture::EconomyFixture() : balances(Shipped()) {
    for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&levels, &wallet, &effects, &reputation, &income,
                                                                &conveyors, &loaders, &trucks, &rooms, &contracts})
        proxy->SetGameState(state);
}
