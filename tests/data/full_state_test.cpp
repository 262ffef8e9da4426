/*
 * Plays a long game through all the run-wide proxies on the shipped balances, saves it, and checks
 * that loading and saving it again changes nothing unexpected. Three boots share one save in
 * memory, each standing for a start of the game. The first fills the state, the second loads it
 * and settles what was pending, and the third loads the settled result. The three saved texts are
 * then read back and compared, after the few fields that may differ have been evened out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/balances/balances_loader.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/shop_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/data_controller.h"
#include "data/state/game_state_json.h"
#include "data_fixture.h"
#include "support/shipped_data.h"

namespace {

/// The run-wide proxies in the order the boot hands them the state.
struct Boot {
    // Comes first because the proxies below are initialised from it. It is a reference, so the
    // caller's balances must outlive the boot.
    const GameBalances& balances;
    SpritesAssets sprites;
    NewReputationDataProxy reputation{balances};
    EventsDataProxy events{balances, sprites, false};
    EffectsDataProxy effects;
    ShopDataProxy shop;
    TutorialDataProxy tutorials{balances, sprites};
    WalletDataProxy wallet{balances};
    LoadersDataProxy loaders{balances};
    ConveyorsDataProxy conveyors{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};
    EnergyDataProxy energy{balances};
    ContractsDataProxy contracts{balances};
    TasksDataProxy tasks{balances};
    PlayerLevelDataProxy playerLevel{balances};
    GameActionsListenerDataProxy actions;
    LevelsDataProxy levels;
    IncomeDataProxy income{balances};
    // Declared after the proxies because it is given their addresses, and so it is also destroyed
    // before them.
    DataController controller;

    Boot(const GameBalances& gameBalances, MemorySave& file)
        : balances(gameBalances),
          controller({&reputation, &events, &effects, &shop, &tutorials, &wallet, &loaders, &conveyors, &trucks, &rooms,
                      &energy, &contracts, &tasks, &playerLevel, &actions, &levels, &income},
                     balances, file, "/home/player/.local/share/rivetwing/") {
        // Construction ends with the state loaded and handed out, so building another Boot on the
        // same file acts as a restart.
        controller.Initialize();
    }
};

}  // namespace

TEST(FullState, ALateGameSurvivesEveryProxyAndASaveUnchanged) {
    LoggingEngine log;
    const GameBalances& balances = ShippedBalances();
    // Lives outside the blocks below, since it is all that passes from one boot to the next.
    MemorySave file;
    {
        // Hours of play: every location bought up, managers hired, contracts running, effects and an event on.
        Boot boot(balances, file);
        for (auto level : EnumValues<GameLevelId>()) {
            for (auto id : EnumValues<ConveyorId>()) {
                boot.conveyors.Purchase(level, id);
                // The amount grows with the id so that no two conveyors of a level end up alike.
                // The fifth has id 4: one level from the purchase and 300 + 160 from here make the
                // 461 checked after the reload.
                boot.conveyors.TryToUpgrade(level, id, 300 + static_cast<int>(id) * 40);
                boot.conveyors.GetObjectDataProxy(level, id).PurchaseManager();
                // The exponent depends on the level, so amounts mixed up between levels would
                // show.
                boot.conveyors.GetObjectDataProxy(level, id).AddResources(BigAmount(1.25, 5 + static_cast<int>(level)));
            }
            for (auto id : EnumValues<TruckId>()) boot.trucks.Purchase(level, id);
            boot.rooms.Purchase(level, RoomId::PowerRoom);
            // The counter is the room level reached by each single upgrade, from 2 to 60, and the
            // energy limits are raised for each of them in turn.
            for (int room = 2; room <= 60; ++room) {
                boot.rooms.TryToUpgrade(level, RoomId::PowerRoom, 1);
                boot.energy.UpgradeEnergyLimits(level, room);
            }
            boot.energy.UseEnergy(level, 77);
            boot.contracts.StartContract(level, TruckId::Truck2,
                                         boot.contracts.CreateContractViewInfo(level, ContractId::AirJet, false));
            boot.contracts.SetContractsPool(level, {ContractId::StarWing, ContractId::WingX, ContractId::SkyCraft});
            boot.income.UpdateOfflineData(level, 3600, BigAmount(3.5, 6 + static_cast<int>(level)));
            boot.actions.PerformActions(level, {{.GameActionType = TaskAction::CompleteDelivery, .LargeAmount = 9000}});
        }
        boot.wallet.Add(CurrencyType::Dollars, BigAmount(7.123456789, 30), EarnSource::income,
                        WalletIncomeProcessType::Instant);
        // Added as remembered but not yet collected, unlike the dollars above. The second boot
        // finds these 400 in the balance on top of the starting gold.
        boot.wallet.Add(CurrencyType::Gold, 400, EarnSource::shop, WalletIncomeProcessType::AsyncRemember);
        boot.wallet.HighestGoldCalculatePrice.Set(BigAmount(4.4, 29));
        boot.playerLevel.AddExperience(5000);
        boot.levels.UnlockLevel(GameLevelId::Level3);
        boot.levels.ChangedLevel(GameLevelId::Level3);
        boot.effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 1.5, 60}});
        boot.tutorials.FinishUnfinishedFirstTutorials();
        // The request is created, started and answered in one go, which leaves the bonus of the
        // event running when the game is saved.
        boot.events.StartResponseEventByModel(boot.events.TryCreateResponseEvent(BigAmount(2.2, 28), EventId::Event3));
        boot.events.FinishAnswerRequestEvent(EventId::Event3, EventResult::Positive);
        boot.shop.ClaimFreeContent(CurrencyType::Gold);
        // Losing the focus stands for leaving the game, and the save is read right after it.
        boot.controller.OnApplicationFocus(false);
    }
    // Copied, because the later boots write over the same file.
    auto first = *file.save;
    {
        // Loading it and saving at once changes nothing but what a load settles: the gold in flight lands.
        Boot boot(balances, file);
        EXPECT_EQ(boot.levels.CurrentGameLevel(), GameLevelId::Level3);
        EXPECT_EQ(boot.conveyors.GetObjectDataProxy(GameLevelId::Level2, ConveyorId::Conveyor5).Level().Value(), 461);
        EXPECT_TRUE(boot.contracts.CheckIsContractSigned(GameLevelId::Level3, ContractId::AirJet));
        EXPECT_TRUE(boot.events.IsEventActive(EventId::Event3));
        EXPECT_EQ(boot.wallet.GoldBalance().Value(), balances.StartGold + BigAmount(400));
        boot.controller.OnApplicationFocus(false);
    }
    auto second = *file.save;
    {
        // This boot starts from a save that has already been settled, so gold and free rewards
        // must now come through untouched.
        Boot boot(balances, file);
        boot.controller.OnApplicationFocus(false);
    }
    auto read = [](const std::string& text) {
        // The key is the folder given to the controller followed by the suffix, just as the boots
        // wrote it.
        return GameStateJson::Read(text, "/home/player/.local/share/rivetwing/bvx_data", "bvx_data")->state;
    };
    auto a = read(first), b = read(second), c = read(*file.save);
    // Each start counts an effect's first second at once; apart from that a reload is exact.
    EXPECT_EQ(b.activeEffects.at(EffectType::IncomeBoostByAds)[0].remainSeconds + 1,
              a.activeEffects.at(EffectType::IncomeBoostByAds)[0].remainSeconds);
    // The third save is compared with the second before the second takes over fields of the first.
    // Done later, the comparison would no longer be against what the second boot saved.
    c.activeEffects = b.activeEffects;
    EXPECT_EQ(GameStateJson::Write(c, "key"), GameStateJson::Write(b, "key"));
    b.activeEffects = a.activeEffects;
    b.gold = a.gold;
    b.uncollectedCurrencies = a.uncollectedCurrencies;
    b.freeShopModels = a.freeShopModels;  // a series of free rewards without a cooldown starts afresh
    // Whole texts are compared, so a change in any written field other than those evened out above
    // fails here.
    EXPECT_EQ(GameStateJson::Write(b, "key"), GameStateJson::Write(a, "key"));
    EXPECT_TRUE(log.errors.empty());
}
