#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/constants/screen_name.h"
#include "core/ids/object_ids.h"

/// The game-wide rules that are not designer data.
struct Constants {
    static constexpr int TutorialContractDuration = 300;  // seconds of a contract signed in its tutorial
    static constexpr int FreeVideosRestoreTime = 43200;   // seconds until the shop's free offers refill
    static constexpr int MaxFreeVideos = 5;               // free shop claims before the refill wait
    static constexpr int StarRatingEquivalent = 1;        // reputation points per rating star
    static constexpr int EffectExtendSeconds = 600;       // what a rewarded ad adds to an event and its effects
    static constexpr int MinutesIncomeBoostForAds = 10;
    static constexpr int MaxTasksInGroup = 3;
    static constexpr int CommonActivationPriority = 1;
    static constexpr int LateActivationPriority = 2;
    static constexpr int MinPoolContracts = 2;
    static constexpr int MaxPoolContracts = 5;
    static constexpr int MaxLevel = 500;           // of a production object or room; 0 is not bought
    static constexpr int MaxLevelProgress = 6000;  // level total that the welcome-back popup shows as full
    static constexpr int GoldLevelsPurchase = 5;   // levels bought by one gold upgrade
    static constexpr int BaseConveyorSpeed = 6;
    static constexpr int BaseLoaderSpeed = 4;
    static constexpr int BaseTruckSpeed = 4;
    static constexpr ConveyorId FirstConveyor = ConveyorId::Conveyor1;
    static constexpr ConveyorId LastConveyor = ConveyorId::Conveyor5;
    static constexpr TruckId FirstTruck = TruckId::Truck1;
    static constexpr TruckId LastTruck = TruckId::Truck3;
    static constexpr LoaderId FirstLoader = LoaderId::Loader1;
    static constexpr LoaderId LastLoader = LoaderId::Loader2;
    // Contract chances while the location's marketing room is at level 0.
    static constexpr float BaseRareChance = 0.002f;
    static constexpr float BaseLegendaryChance = 0.0005f;

    /// The screen that a tap on a room opens, in the order the rooms were listed; `RoomId::None` has none.
    static constexpr std::array<std::pair<RoomId, ScreenName>, 8> ScreensByRoom{{
        {RoomId::Contracts, ScreenName::ContractsPopup},
        {RoomId::PowerRoom, ScreenName::PowerRoomPopup},
        {RoomId::Marketing, ScreenName::MarketingRoomPopup},
        {RoomId::TruckParking, ScreenName::TruckPopup},
        {RoomId::Loader, ScreenName::LoaderPopup},
        {RoomId::Conveyor, ScreenName::ConveyorPopup},
        {RoomId::BankInstant, ScreenName::InstantCashPopup},
        {RoomId::BankBoost, ScreenName::TemporaryBoostPopup},
    }};
    static constexpr std::optional<ScreenName> ScreenForRoom(RoomId room) {
        for (const auto& [key, screen] : ScreensByRoom)
            if (key == room) return screen;
        return std::nullopt;
    }
};

/// Whether the game runs inside an editor: never here.
struct PlatformHelper {
    static constexpr bool IsEditor = false;
};
