#pragma once

#include <string>

#include "engine/ports/notifications.h"

class ContractsDataProxy;
class EventsDataProxy;
class IncomeDataProxy;
class LevelsDataProxy;
class WalletDataProxy;

/// Decides what the phone tells a player who has left: the end of each running contract, offline income
/// at its cap, a factory at a standstill, managers without work and a teaser of a random event. The texts
/// are fixed English with emoji and are not translated.
///
/// The installer hands it each loss of focus after the data controller has saved; the port clears the
/// schedule when the game has focus again.
class PushNotificationManager {
public:
    static constexpr float StandstillDelay = 900;     // 15 minutes
    static constexpr float ManagersDelay = 28800;     // 8 hours
    static constexpr float EventTeaserDelay = 21600;  // 6 hours

    PushNotificationManager(Notifications& notifications, EventsDataProxy& eventsDataProxy,
                            WalletDataProxy& walletDataProxy, ContractsDataProxy& contractsDataProxy,
                            IncomeDataProxy& incomeDataProxy, LevelsDataProxy& levelsDataProxy);

    /// The one channel, made once at boot.
    static NotificationChannel GameChannel();
    void Initialize();
    void OnApplicationFocus(bool hasFocus);
    void ScheduleNotifications();

private:
    void ScheduleNotification(std::string title, std::string body, float secondsToDelivery);

    Notifications& _notifications;
    EventsDataProxy& _eventsDataProxy;
    WalletDataProxy& _walletDataProxy;
    ContractsDataProxy& _contractsDataProxy;
    IncomeDataProxy& _incomeDataProxy;
    LevelsDataProxy& _levelsDataProxy;
};
