#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ports/notifications.h"
#include "engine/reactive/subscription.h"

/// The command line that shows one notification through `notify-send`: each text is one argument, after
/// "--", so no title can be read as an option and no shell ever sees it.
std::vector<std::string> NotifySendArguments(const Notification& notification, const std::string& appName,
                                             const std::filesystem::path& icon);

/// Local notifications on the desktop. The schedule is cleared whenever the game has focus again; those that
/// fall due while it waits in the background are shown by `notify-send`, when the system has it.
class DesktopNotifications : public Notifications {
public:
    /// Shows one notification; answers false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    /// `icons` is the folder of the named icons. Needs a running engine, whose focus it follows.
    DesktopNotifications(std::filesystem::path icons, Launcher launcher = {});
    ~DesktopNotifications() override;

    void Initialize(const NotificationChannel& channel) override;
    bool Schedule(const Notification& notification) override;

    /// Shows those due by `now` (UTC seconds) and forgets them. The loop calls it while the game waits.
    void DeliverDue(std::int32_t now);
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

private:
    bool Launch(const std::vector<std::string>& arguments);
    void Reap();

    std::filesystem::path _icons;
    Launcher _launcher;
    std::string _appName = "Rivetwing";
    bool _initialized = false;
    bool _missingReported = false;
    std::vector<Notification> _scheduled;
    std::vector<pid_t> _children;  // reaped as they end, so none is left a zombie
    Subscription _focus;
};
