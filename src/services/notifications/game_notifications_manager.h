#pragma once

#include "engine/ports/notifications.h"

/// The phone's notification service as the game sets it up: one channel, made once at boot.
class GameNotificationsManager {
public:
    explicit GameNotificationsManager(Notifications& notifications) : _notifications(notifications) {}

    /// Makes the game's channel and starts the service with it.
    void Initialize();

    Notifications& Service() { return _notifications; }

private:
    Notifications& _notifications;
};
