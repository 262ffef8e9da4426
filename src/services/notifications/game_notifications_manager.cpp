/*
 * Starts the notification service with one channel, whose id and texts
 * `PushNotificationManager::GameChannel` repeats.
 */
#include "services/notifications/game_notifications_manager.h"

void GameNotificationsManager::Initialize() {
    _notifications.Initialize(NotificationChannel{
        .id = "tallow_1",
        .name = "Default Game Channel",
        .description = "Generic notifications",
    });
}
