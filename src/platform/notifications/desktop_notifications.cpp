/*
 * Collects notifications until they fall due, then starts one process for each, or calls the
 * launcher if one was given. `Initialize` has to come first, since `Schedule` refuses until then.
 * Gaining focus empties the schedule, losing it changes nothing. Process ids stay in `_children`
 * until `Reap` finds them ended, which it checks without waiting.
 */
#include "platform/notifications/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/log/log.h"

extern char** environ;

std::vector<std::string> NotifySendArguments(const Notification& notification, const std::string& appName,
                                             const std::filesystem::path& icon) {
    std::vector<std::string> arguments{"notify-send", "--app-name=" + appName};
    if (!icon.empty()) arguments.push_back("--icon=" + icon.string());
    arguments.push_back("--");
    arguments.push_back(notification.title);
    arguments.push_back(notification.body);
    return arguments;
}

DesktopNotifications::DesktopNotifications(std::filesystem::path icons, Launcher launcher)
    : _icons(std::move(icons)), _launcher(std::move(launcher)) {
    // The callback holds a bare `this`, so the subscription must not outlive the object.
    _focus = Engine::Current().FocusChanged().Subscribe([this](bool hasFocus) {
        if (hasFocus) _scheduled.clear();
    });
}

DesktopNotifications::~DesktopNotifications() {
    Reap();
}

void DesktopNotifications::Initialize(const NotificationChannel& channel) {
    _initialized = true;
    Log::Info("Notifications on channel {} ({})", channel.id, channel.description);
}

bool DesktopNotifications::Schedule(const Notification& notification) {
    if (!_initialized) return false;
    _scheduled.push_back(notification);
    return true;
}

void DesktopNotifications::DeliverDue(std::int32_t now) {
    Reap();
    // Oldest first, as they would have appeared.
    std::stable_sort(_scheduled.begin(), _scheduled.end(),
                     [](const auto& a, const auto& b) { return a.deliverAt < b.deliverAt; });
    // Once sorted, all before the first later time is due, and a time equal to `now` counts: at
    // 100, those for 90 and 100 go and 130 stays.
    auto due = std::find_if(_scheduled.begin(), _scheduled.end(), [&](const auto& n) { return n.deliverAt > now; });
    for (auto it = _scheduled.begin(); it != due; ++it) {
        // With an error code `exists` does not throw; an icon that cannot be found only drops the
        // `--icon` option.
        std::error_code error;
        auto icon = _icons / (it->largeIcon + ".png");
        if (it->largeIcon.empty() || !std::filesystem::exists(icon, error)) icon.clear();
        Launch(NotifySendArguments(*it, _appName, icon));
    }
    _scheduled.erase(_scheduled.begin(), due);
}

bool DesktopNotifications::Launch(const std::vector<std::string>& arguments) {
    if (_launcher) return _launcher(arguments);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow from `arguments`, which must stay unchanged until the spawn call
    // returns.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error is the return value, not `errno`, hence `strerror(result)` below.
    const int result = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        if (!_missingReported) Log::Info("Notifications are not shown: {} ({})", argv[0], std::strerror(result));
        _missingReported = true;
        return false;
    }
    _children.push_back(child);
    return true;
}

void DesktopNotifications::Reap() {
    // Zero means still running and is kept; an ended child's id, or -1 for one that cannot be
    // waited for, is dropped.
    std::erase_if(_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}
