#pragma once

// Rewards that fly from a button to a dollar or gold counter of a stand-in main screen and land in the wallet,
// as the game's own receiver credits them.

#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "ui/framework/flying/flying_item_view.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/flying/proxy_rewards_receiver.h"
#include "ui/framework/flying/screen_coordinator.h"
#include "ui/framework/theme/theme.h"

struct FlyingRewards {
    ProxyRewardsReceiver receiver;
    Canvas& hud;
    Node& overlay;
    ScreenCoordinator coordinator;
    FlyingItemsFactory factory{overlay};
    FlyingItemsSpawner spawner;
    FlyingItemsController flying{receiver, coordinator, spawner};

    FlyingRewards(Node& screens, const Theme& theme, WalletDataProxy& wallet, PlayerLevelDataProxy& playerLevel,
                  NewReputationDataProxy& reputation)
        : receiver(wallet, playerLevel, reputation),
          hud(screens.AddChild("MainScreen").Add<Canvas>()),
          overlay(screens.AddChild("Overlay")),
          spawner(factory, theme.Sprites()) {
        hud.Fill();
        for (auto [point, x] : {std::pair{CoordinatorPoint::Dollars, 400.0f}, {CoordinatorPoint::Gold, 700.0f}}) {
            auto& counter = hud.GetNode().AddChild(std::string(ToString(point))).Add<ImageWidget>();
            counter.Anchor({0, 1}, {0.5f, 0.5f}, {x, -80});
            coordinator.AddPoint(point, counter);
        }
    }
};
