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

Contracts::Contracts() {
    for (auto level : EnumValues<GameLevelId>())
        for (auto truck : EnumValues<TruckId>())
            contracts[{level, truck}] = std::make_unique<Property<ContractViewInfo>>();
}

void Contracts::Sign(GameLevelId level, TruckId truck, const ContractBalance& balance, int seconds) {
    contracts.at({level, truck})->Set({&balance, Time::UtcNow(), Time::UtcNow() + seconds});
}

EconomyFixture::EconomyFixture() : balances(Shipped()) {
    for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&levels, &wallet, &effects, &reputation, &income,
                                                                &conveyors, &loaders, &trucks, &rooms})
        proxy->SetGameState(state);
}
