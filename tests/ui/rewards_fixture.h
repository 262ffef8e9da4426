/*
 * Sets up the flying rewards with two invisible counters as their targets and a receiver that adds
 * up what it is told. A test starts flights through the controller and reads the totals and
 * sources from the receiver.
 */
#pragma once

// Flying rewards over a stand-in of the main screen's counters, with what they carry recorded as it is
// handed over, before any icon lands.

#include <map>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "ui/framework/flying/flying_item_view.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/flying/screen_coordinator.h"

struct RecordedRewards final : RewardsReceiver {
    std::map<CurrencyType, BigAmount> uncollected;
    std::vector<EarnSource> sources;
    // A currency seen for the first time starts from an empty amount, and later ones add to it.
    // CollectShare does nothing, so the same reward is not counted twice when its icons land.
    void AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource source) override {
        uncollected[currency] += amount;
        sources.push_back(source);
    }
    void CollectShare(CurrencyType, const BigAmount&, EarnSource) override {}
    void AddExperience(std::int64_t) override {}
    void ChangeReputation(int) override {}
    int ReputationLevel() const override { return 1; }
    // Not const, because indexing the map inserts an empty amount for a currency that was never
    // received.
    BigAmount Dollars() { return uncollected[CurrencyType::Dollars]; }
    BigAmount Gold() { return uncollected[CurrencyType::Gold]; }
};

struct FlyingRewards {
    RecordedRewards received;
    Node& hud;
    ScreenCoordinator coordinator;
    FlyingItemsFactory factory;
    FlyingItemsSpawner spawner;
    // Takes the three members above it, so it must be declared after them.
    FlyingItemsController flying{received, coordinator, spawner};

    FlyingRewards(Node& screens, const SpritesAssets& sprites)
        : hud(screens.AddChild("Counters")), factory(screens.AddChild("Flying")), spawner(factory, sprites) {
        hud.Add<Canvas>().Fill();
        for (auto [point, x] : {std::pair{CoordinatorPoint::Dollars, 400.0f}, {CoordinatorPoint::Gold, 800.0f}}) {
            auto& counter = hud.AddChild(std::string(ToString(point))).Add<ImageWidget>();
            counter.Anchor({0, 1}, {0.5f, 0.5f}, {x, -80});
            counter.color.a = 0;  // only a place to fly to
            coordinator.AddPoint(point, counter);
        }
    }
};
