#pragma once

#include <functional>

#include "core/analytics/analytics_keys.h"
#include "core/catalogues/audio_key.h"
#include "data/state/game_enums.h"

class CamerasDataProxy;
class EffectsDataProxy;
class EventsDataProxy;
class GameBalances;
class PlayerLevelDataProxy;
class ScreenNavigationSystem;
class TutorialDataProxy;
class WalletDataProxy;

/// A rewarded ad as the screens ask for one: `onRewarded` runs once, if it is watched to the end; `onEnded`
/// runs once when it is over, rewarded or not, and at once when none was ready.
using ShowRewardedAd =
    std::function<void(AdsPlacement placement, std::function<void()> onRewarded, std::function<void()> onEnded)>;

/// What the three event screens (the request, the running bonus and the card that announces either) use.
struct EventScreensServices {
    EventsDataProxy& events;
    EffectsDataProxy& effects;
    WalletDataProxy& wallet;
    CamerasDataProxy& cameras;
    PlayerLevelDataProxy& playerLevel;
    TutorialDataProxy& tutorial;
    const GameBalances& balances;
    ScreenNavigationSystem& navigation;
    ShowRewardedAd showRewardedAd;
};

/// Opens an event's popup: the running bonus once it has an answer, else the request. Closes the popups
/// and toasts above the main screen first; does nothing when the event has no record to show.
void ShowEventPopup(EventScreensServices& services, EventId eventId, bool isHasResponse, bool delayed);
