#pragma once

#include <cstdint>
#include <string>

/// The one channel that notifications are posted on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A notification to show at a moment while the game is in the background.
struct Notification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::int32_t deliverAt = 0;  // UTC Unix seconds
    std::string data;
};

/// The phone's local notifications. What is scheduled is cleared when the game has focus again.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Sets up the channel and starts the service.
    virtual void Initialize(const NotificationChannel& channel) = 0;
    /// False when the service cannot take it, as before `Initialize`.
    virtual bool Schedule(const Notification& notification) = 0;
};
