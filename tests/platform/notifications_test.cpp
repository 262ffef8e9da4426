/*
 * Checks how notifications are scheduled, delivered and handed to notify-send. The fixture swaps
 * the program launch for a lambda that records titles, so ordering and clearing are tested without
 * a process. The other DesktopNotifications tests use the real launch and change PATH to decide
 * which notify-send is found, if any.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "log_capture.h"
#include "platform/notifications/desktop_notifications.h"

namespace {

TEST(NotifySendArguments, EachTextIsOneArgumentAfterTheEndOfOptions) {
    const Notification hostile{.title = "--help; rm -rf ~ `reboot`", .body = "$(touch /tmp/x) \"quoted\" 'and'"};
    // The "--" ends the options, so a title that starts with "--help" is taken as text.
    EXPECT_EQ(NotifySendArguments(hostile, "Rivetwing", "/icons/large_icon.png"),
              (std::vector<std::string>{"notify-send", "--app-name=Rivetwing", "--icon=/icons/large_icon.png", "--",
                                        hostile.title, hostile.body}));
    // The five are the program, the app name, "--", the title and the body.
    EXPECT_EQ(NotifySendArguments({.title = "t", .body = "b"}, "Rivetwing", {}).size(), 5u) << "no icon option";
}

struct DesktopNotificationsTest : ::testing::Test {
    EngineWithLog log;
    std::vector<std::string> shown;  // titles, in the order they were shown
    DesktopNotifications notifications{"/nowhere", [this](const std::vector<std::string>& arguments) {
                                           // The title is the last argument but one, since the
                                           // body follows it.
                                           shown.push_back(arguments[arguments.size() - 2]);
                                           return true;
                                       }};
};

TEST_F(DesktopNotificationsTest, ShowsWhatIsDueOldestFirstAndOnlyOnce) {
    EXPECT_FALSE(notifications.Schedule({.title = "early"})) << "the service is not started";
    notifications.Initialize({.id = "tallow_1", .name = "Default Game Channel"});
    notifications.Schedule({.title = "later", .deliverAt = 300});
    notifications.Schedule({.title = "sooner", .deliverAt = 100});
    notifications.Schedule({.title = "much later", .deliverAt = 5000});

    // A time equal to deliverAt counts as due: 100 and 300 are shown and 5000 stays. The second
    // call, at 301, would show them again if delivery did not remove them.
    notifications.DeliverDue(300);
    notifications.DeliverDue(301);
    EXPECT_EQ(shown, (std::vector<std::string>{"sooner", "later"}));
    EXPECT_EQ(notifications.Scheduled().size(), 1u);
}

TEST_F(DesktopNotificationsTest, TheScheduleIsClearedWhenTheGameComesBack) {
    notifications.Initialize({.id = "tallow_1"});
    log.engine.SetFocus(false);
    notifications.Schedule({.title = "come back", .deliverAt = 100});
    log.engine.SetFocus(true);
    // The notification was due at 100, so only the return of focus can have kept it from being
    // shown.
    notifications.DeliverDue(1000);
    EXPECT_TRUE(shown.empty());
}

TEST(DesktopNotifications, AMissingProgramIsNotAnError) {
    EngineWithLog log;
    DesktopNotifications notifications("/nowhere");
    notifications.Initialize({.id = "tallow_1"});
    notifications.Schedule({.title = "t", .deliverAt = 0});
    const char* path = std::getenv("PATH");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string saved = path ? path : "";
    ::setenv("PATH", "/nonexistent", 1);
    notifications.DeliverDue(10);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(log.engine.ErrorCount() + log.engine.WarningCount(), 0);
    // The entry leaves the schedule even though no program could show it.
    EXPECT_TRUE(notifications.Scheduled().empty());
}

}  // namespace

namespace {

TEST(DesktopNotifications, NotifySendGetsEachTextWholeAndNoShellSeesIt) {
    EngineWithLog log;
    namespace fs = std::filesystem;
    auto pattern = (fs::temp_directory_path() / "rivetwing-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the pattern is a mutable string.
    const fs::path folder = ::mkdtemp(pattern.data());
    const auto received = folder / "received";
    const auto trap = folder / "trap";
    {
        // A stand-in for notify-send that writes its arguments one a line.
        std::ofstream script(folder / "notify-send");
        // The script writes to a temporary name and then renames it, so the wait below never sees
        // a half-written file. Streaming a path puts quotes round it, which the shell script needs
        // too.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << received << ".tmp\nmv " << received
               << ".tmp " << received << "\n";
    }
    fs::permissions(folder / "notify-send", fs::perms::owner_all);
    // The folder goes in front of the old PATH, so the script is found first while sh and mv still
    // resolve.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    DesktopNotifications notifications("/nowhere");
    notifications.Initialize({.id = "tallow_1"});
    // Either form of command substitution would create the trap file if a shell expanded the
    // title.
    const std::string title = "$(touch " + trap.string() + ") `touch " + trap.string() + "`; echo";
    notifications.Schedule({.title = title, .body = "💰 You've reached max income.", .deliverAt = 0});
    notifications.DeliverDue(1);
    ::setenv("PATH", path.c_str(), 1);

    // The script runs in its own process, so its result is polled for, at most 200 * 10 ms = 2 s.
    for (int wait = 0; wait < 200 && !fs::exists(received); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream file(received);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(file, line);) arguments.push_back(line);
    // "$@" leaves out the program's own name, so the list starts at the first option.
    EXPECT_EQ(arguments,
              (std::vector<std::string>{"--app-name=Rivetwing", "--", title, "💰 You've reached max income."}));
    EXPECT_FALSE(fs::exists(trap)) << "nothing in the title ran";
    fs::remove_all(folder);
}

}  // namespace
