/*
 * Follows a reward from being granted to being credited, first against an in-memory receiver and
 * at the end against the real wallet proxy. A grant is booked as uncollected and icons set off;
 * each landing moves one share to the balance, so the two together keep adding up to the grant.
 * The tests advance time with Wait, then look at the receiver, the recorded sounds and the nodes
 * the icons hang under. Two of them leave the fixture's scope in mid-flight to stand for the game
 * closing. The pooled views are tested for old handles that outlive their use.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "screen_fixture.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/toasts/toast_view.h"

namespace {
/// The wallet and the player's progress as the data keeps them: what is uncollected is saved with the rest.
struct Wallet final : RewardsReceiver {
    std::map<CurrencyType, BigAmount> balance, uncollected;
    // One entry for each landing, so its size counts the icons that have arrived.
    std::vector<BigAmount> shares;
    std::vector<std::int64_t> experience;
    int reputation = 1;
    int received = 0;

    void AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource) override {
        uncollected[currency] += amount;
        ++received;
    }
    // Moves the share from one map to the other and leaves their sum as it was, which is what the
    // restart test relies on.
    void CollectShare(CurrencyType currency, const BigAmount& share, EarnSource) override {
        uncollected[currency] -= share;
        balance[currency] += share;
        shares.push_back(share);
    }
    void AddExperience(std::int64_t amount) override { experience.push_back(amount); }
    // Clamped to one through five: 3 + 2 gives 5, and one more star would leave it at 5.
    void ChangeReputation(int change) override { reputation = std::clamp(reputation + change, 1, 5); }
    int ReputationLevel() const override { return reputation; }
    /// What the next start does with what had not landed.
    void Load() {
        // Each entry is cleared as it is credited, so a second call would add nothing.
        for (auto& [currency, amount] : uncollected) {
            balance[currency] += amount;
            amount = BigAmount();
        }
    }
};

// Members are built in the order they are declared: the overlay before the factory that takes it,
// and the coordinator and spawner before the controller. The wallet is only referenced, so it can
// outlive the fixture and keep its state across a simulated restart.
struct FlyingFixture : ScreenFixture {
    Wallet& wallet;
    Canvas& hud = screens.AddChild("MainScreen").Add<Canvas>();
    Node& overlay = screens.AddChild("Overlay");
    ScreenCoordinator coordinator;
    FlyingItemsFactory factory{overlay};
    FlyingItemsSpawner spawner{factory, theme.Sprites()};
    FlyingItemsController controller{wallet, coordinator, spawner};
    std::vector<AudioKey> sounds;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    Subscription listening = controller.SoundPlayed.Subscribe([this](AudioKey key, float) { sounds.push_back(key); });

    explicit FlyingFixture(Wallet& wallet) : wallet(wallet) {
        hud.Fill();
        const auto anchor = [&](const char* name, glm::vec2 at) -> Widget& {
            auto& widget = hud.GetNode().AddChild(name).Add<ImageWidget>();
            widget.Anchor({0, 1}, {0.5f, 0.5f}, at);
            return widget;
        };
        coordinator.AddPoint(CoordinatorPoint::Dollars, anchor("dollars", {400, -80}));
        coordinator.AddPoint(CoordinatorPoint::Gold, anchor("gold", {700, -80}));
        coordinator.AddPoint(CoordinatorPoint::ExperienceStar, anchor("level", {100, -80}));
        std::array<Widget*, 5> stars{};
        // Star1 to Star5 stand 60 units apart, at x = 0, 60, 120, 180 and 240. Tests find them by
        // these names.
        for (int i = 0; i < 5; ++i) stars[i] = &anchor(("Star" + std::to_string(i + 1)).c_str(), {60.0f * i, -180});
        coordinator.AddStars(stars);
        engine.Step();
    }
    std::size_t InFlight() const { return factory.GetPool().SpawnedCount(); }
};

constexpr glm::vec2 Truck{560, 900};
}  // namespace

TEST(FlyingItems, EachIconCreditsItsShareAndTheSharesAddUpToTheAmount) {
    struct Case {
        double amount;
        std::size_t icons;
    };
    // The icon count is the whole part of the amount, at most ten: 7.9 sends 7, 10.5 sends 10 and
    // 1000 still sends 10. Amounts such as 1000 / 3 do not divide evenly, so they show whether the
    // shares drift from the total.
    for (const Case& c : {Case{1.5, 1}, Case{7.9, 7}, Case{10, 10}, Case{10.5, 10}, Case{1000, 10},
                          Case{1000.0 / 3, 10}, Case{123'456'789.123, 10}}) {
        SCOPED_TRACE(c.amount);
        Wallet wallet;
        FlyingFixture ui(wallet);
        ui.controller.AddDollars(c.amount, EarnSource::income, Truck);
        EXPECT_EQ(wallet.uncollected[CurrencyType::Dollars], BigAmount(c.amount));
        EXPECT_EQ(wallet.balance[CurrencyType::Dollars], BigAmount());  // nothing until the icons land
        // Long enough for the whole batch to land, as the empty pool count below confirms.
        ui.Wait(1.6);
        EXPECT_EQ(wallet.shares.size(), c.icons);
        EXPECT_EQ(ui.InFlight(), 0u);
        // Equal as amounts are, to a thousandth of their lowest unit; what stays uncollected is rounding dust.
        EXPECT_EQ(wallet.balance[CurrencyType::Dollars], BigAmount(c.amount));
        EXPECT_LT(std::abs(wallet.uncollected[CurrencyType::Dollars].ToDouble()), c.amount * 1e-12);
    }
}

TEST(FlyingItems, NothingFliesForNothingAndSmallChangeWaitsForTheNextStart) {
    Wallet wallet;
    FlyingFixture ui(wallet);
    // A zero amount stops before the receiver is told: nothing is booked and no sound plays.
    ui.controller.AddGold(BigAmount(), EarnSource::tasks, Truck);
    EXPECT_EQ(wallet.received, 0);
    EXPECT_TRUE(ui.sounds.empty());
    // Half a dollar has no whole unit, so no icon carries it. It is still booked once and heard
    // once, and it stays uncollected until Load moves it to the balance.
    ui.controller.AddDollars(0.5, EarnSource::income, Truck);
    ui.Wait(2);
    EXPECT_EQ(wallet.received, 1);
    EXPECT_TRUE(wallet.shares.empty());
    EXPECT_EQ(ui.sounds, std::vector{AudioKey::Cash});
    wallet.Load();
    EXPECT_EQ(wallet.balance[CurrencyType::Dollars], BigAmount(0.5));
}

TEST(FlyingItems, ARestartInMidFlightCreditsTheRestOnceAtTheNextStart) {
    Wallet wallet;
    {
        // The fixture lives in an inner block so that its icons and controller go while the wallet
        // stays.
        FlyingFixture ui(wallet);
        ui.controller.AddGold(1000, EarnSource::shop, Truck);
        ui.Wait(1.36);  // the first icons have landed, the last ones are still on their way
        EXPECT_GT(wallet.shares.size(), 0u);
        EXPECT_LT(wallet.shares.size(), 10u);
    }  // the game stops here
    const std::size_t landed = wallet.shares.size();
    // Whatever had landed at the cut, balance and uncollected together still hold the full 1000.
    EXPECT_EQ(wallet.balance[CurrencyType::Gold] + wallet.uncollected[CurrencyType::Gold], BigAmount(1000));
    wallet.Load();
    EXPECT_EQ(wallet.balance[CurrencyType::Gold], BigAmount(1000));
    // Load credits the rest directly and not as shares, so the landing count must not move.
    EXPECT_EQ(wallet.shares.size(), landed);
    EXPECT_EQ(wallet.received, 1);
}

TEST(FlyingItems, ExperienceLandsInPartsThatAddUpExactly) {
    struct Case {
        std::int64_t total;
        std::vector<std::int64_t> parts;
    };
    // The parts are whole numbers and the remainder goes to the first ones: 25 in three parts is 8
    // each with 1 left over, hence 9, 8, 8. In ten parts, 101 is 10 each with 1 left over.
    for (const Case& c : {Case{25, {9, 8, 8}}, Case{5, {5}}, Case{101, {11, 10, 10, 10, 10, 10, 10, 10, 10, 10}}}) {
        Wallet wallet;
        FlyingFixture ui(wallet);
        ui.controller.AddExperience(c.total, Truck);
        ui.Wait(1.6);
        EXPECT_EQ(wallet.experience, c.parts) << c.total;
    }
}

TEST(FlyingItems, ReputationStarsFlyToTheNextEmptyStar) {
    Wallet wallet;
    wallet.reputation = 3;
    FlyingFixture ui(wallet);
    ui.controller.AddReputation(2, Truck);
    ui.Wait(0.2);  // the batch leaves within a quarter of a second
    std::vector<FlyingItemView*> icons;
    // With three stars filled, the next empty one is the fourth. Both icons hang under it, though
    // the second will raise the level to five.
    ui.hud.GetNode().Find("Star4")->GetAllInChildren(icons);
    EXPECT_EQ(icons.size(), 2u);
    ui.Wait(1.5);
    EXPECT_EQ(wallet.reputation, 5);
    EXPECT_EQ(std::count(ui.sounds.begin(), ui.sounds.end(), AudioKey::Milestone), 2);
}

TEST(FlyingItems, ATrucksIncomeDrawsUnderTheScreensAndEveryOtherRewardAboveThem) {
    Wallet wallet;
    FlyingFixture ui(wallet);
    // The last argument is what puts these icons under the screens; the gold below leaves it out
    // and gets the top order.
    ui.controller.AddDollars(5, EarnSource::income, Truck, true);
    ui.controller.AddGold(5, EarnSource::tasks, Truck);
    // By now all five icons of both batches have left and none has landed, so the counts below are
    // exact.
    ui.Wait(0.3);
    std::vector<Canvas*> dollars, gold;
    ui.hud.GetNode().Find("dollars")->GetAllInChildren(dollars);
    ui.hud.GetNode().Find("gold")->GetAllInChildren(gold);
    ASSERT_EQ(dollars.size(), 5u);
    ASSERT_EQ(gold.size(), 5u);
    EXPECT_EQ(dollars[0]->sortOrder, 0);
    EXPECT_EQ(gold[0]->sortOrder, FlyingItemsController::OnTopOrder);
}

TEST(PooledViews, DisposingTwiceOrThroughAStaleHandleDoesNothing) {
    Wallet wallet;
    FlyingFixture ui(wallet);
    FlyingItemView& first = ui.factory.Create({.parent = ui.coordinator.GetTransform(CoordinatorPoint::Gold)});
    // The handle is taken while the icon is in use. It must turn false after the dispose and stay
    // false when the same object is handed out again.
    Handle<FlyingItemView> stale = first;
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(ui.InFlight(), 0u);
    // The pool hands the same icon to someone else; the old owner's dispose must not take it away.
    FlyingItemView& second = ui.factory.Create({.parent = ui.coordinator.GetTransform(CoordinatorPoint::Gold)});
    EXPECT_EQ(&second, &first);
    EXPECT_FALSE(stale);
    if (stale) stale->Dispose();
    EXPECT_EQ(ui.InFlight(), 1u);
    // Reusing the returned icon leaves the pool at its initial size.
    EXPECT_EQ(ui.factory.GetPool().Size(), static_cast<std::size_t>(FlyingItemsFactory::InitialSize));

    ToastsFactory toasts(ui.hud.GetNode(), ui.theme);
    ToastView& toast = toasts.Create({.text = "+162"});
    Handle<ToastView> oldToast = toast;
    ui.Wait(1.05);  // a toast lives one second by default
    EXPECT_FALSE(toast.IsSpawned());
    // The toast has already gone back by itself when its time ran out, so this late dispose must
    // change nothing.
    toast.Dispose();
    ToastView& next = toasts.Create({.text = "+14", .liveTime = 2});
    // If the pool gave the same toast out again, an old handle that still resolved would close the
    // new one here.
    if (oldToast) oldToast->Dispose();
    EXPECT_TRUE(next.IsSpawned());
    EXPECT_EQ(next.Text().Text(), "+14");
}

#include "data/balances/game_balances.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/game_state_model.h"
#include "ui/framework/flying/proxy_rewards_receiver.h"

TEST(FlyingItems, TheSavedWalletCreditsWhatWasInFlightAtTheNextStart) {
    GameBalances balances;
    GameStateModel saved;
    {
        // The fixture needs a receiver for its own controller, but this test drives a second
        // controller that shares only the coordinator and the spawner.
        Wallet unused;
        FlyingFixture ui(unused);
        WalletDataProxy wallet(balances);
        // The proxy writes into the saved state, which is declared outside the block and so
        // survives it.
        wallet.SetGameState(saved);
        PlayerLevelDataProxy level(balances);
        NewReputationDataProxy reputation(balances);
        ProxyRewardsReceiver receiver(wallet, level, reputation);
        FlyingItemsController controller(receiver, ui.coordinator, ui.spawner);
        controller.AddGold(1000, EarnSource::shop, Truck);
        ui.Wait(1.36);
        // Both bounds are needed: they prove the block ends with some gold landed and some still
        // flying.
        EXPECT_GT(wallet.GoldBalance().Value(), BigAmount());
        EXPECT_LT(wallet.GoldBalance().Value(), BigAmount(1000));
    }  // the game stops with icons in the air; the state is what the save holds
    Engine next{{}};
    WalletDataProxy reloaded(balances);
    // Attaching the state is what credits the uncollected gold; no call to collect it follows.
    reloaded.SetGameState(saved);
    EXPECT_EQ(reloaded.GoldBalance().Value(), BigAmount(1000));
    EXPECT_TRUE(reloaded.UncollectedBalance(CurrencyType::Gold).Value().IsZero());
}
