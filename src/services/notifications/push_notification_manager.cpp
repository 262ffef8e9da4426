/*
 * Turns the game's state into phone notifications at the moment the game loses focus.
 * `ScheduleNotifications` reads the contract, income, level and event proxies, and each message it
 * decides on goes through `ScheduleNotification`, which turns a delay into a delivery time and
 * passes it to the port. Nothing is remembered here between two losses of focus, so each one
 * schedules the whole set anew.
 */
#include "services/notifications/push_notification_manager.h"

#include <optional>

#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

// The proxies and the port are kept as references, so they must outlive this object.
PushNotificationManager::PushNotificationManager(Notifications& notifications, EventsDataProxy& eventsDataProxy,
                                                 WalletDataProxy& walletDataProxy,
                                                 ContractsDataProxy& contractsDataProxy,
                                                 IncomeDataProxy& incomeDataProxy, LevelsDataProxy& levelsDataProxy)
    : _notifications(notifications),
      _eventsDataProxy(eventsDataProxy),
      _walletDataProxy(walletDataProxy),
      _contractsDataProxy(contractsDataProxy),
      _incomeDataProxy(incomeDataProxy),
      _levelsDataProxy(levelsDataProxy) {}

// `GameNotificationsManager::Initialize` spells out the same id, name and description; a change
// here has to be made there too.
NotificationChannel PushNotificationManager::GameChannel() {
    return {.id = "tallow_1", .name = "Default Game Channel", .description = "Generic notifications"};
}

void PushNotificationManager::Initialize() {
    _notifications.Initialize(GameChannel());
}

void PushNotificationManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) ScheduleNotifications();
}

void PushNotificationManager::ScheduleNotifications() {
    for (const ContractViewInfo& contract : _contractsDataProxy.GetActiveContracts()) {
        // Regular contracts get no message, and a finished one has no end left to announce.
        if (contract.IsRegular() || contract.IsFinished()) continue;
        ScheduleNotification("\u231B  " + contract.Title() + " ends.", "\U0001F4DD Come back to renew it or sign new!",
                             static_cast<float>(contract.GetRemainSeconds()));
    }

    // One message covers all levels, timed by the unlocked level that fills first. With 1200 and
    // 600 on unlocked levels and 300 on a locked one, 600 wins. With no unlocked level in the list
    // the optional stays empty and nothing is scheduled.
    std::optional<int> closestCap;
    for (const auto& [level, seconds] : _incomeDataProxy.GetRemainOfflineMinutesPerLevel()) {
        if (!_levelsDataProxy.IsUnlocked(level)) continue;
        if (!closestCap || seconds < *closestCap) closestCap = seconds;
    }
    if (closestCap) {
        ScheduleNotification("\U0001F4B0 You've reached max income.", "\U0001F911 Come and claim it!",
                             static_cast<float>(*closestCap));
    }

    // These two depend on no game state and are scheduled on every call. They stand before the
    // event part because that part leaves the method early.
    ScheduleNotification("\U0001F3ED Factory is idle!", "\U0001F6E0\uFE0F Renew the work!", StandstillDelay);
    ScheduleNotification("\U0001F64D Managers have no work.", "\U0001F4DD Renew factory work! ", ManagersDelay);

    // Only reads whether a request is awaited: the visitor of that request still comes when the player returns.
    if (_eventsDataProxy.HasActiveEventWithoutAnswer() || _eventsDataProxy.HasAwaitedEvent()) return;
    const auto event = _eventsDataProxy.GetNotificationEvent(_walletDataProxy.GoldBarPrice);
    if (!event) return;
    Log::Info("Created event notification");
    ScheduleNotification(
        "\U0001F468\u200D\U0001F3ED " + _eventsDataProxy.GetEventBalancesData(event->eventId).Title + ".",
        "\U0001F4DD What's happened?", EventTeaserDelay);
}

// The port takes a moment, not a delay, so the delay is added to the current UTC time: 900 at time
// 5000 gives 5900. The cast drops any fraction of a second.
void PushNotificationManager::ScheduleNotification(std::string title, std::string body, float secondsToDelivery) {
    Notification notification{
        .title = std::move(title),
        .body = std::move(body),
        .smallIcon = "small_icon",
        .largeIcon = "large_icon",
        .deliverAt = Time::UtcNow() + static_cast<std::int32_t>(secondsToDelivery),
        .data = {},
    };
    _notifications.Schedule(notification);
}
