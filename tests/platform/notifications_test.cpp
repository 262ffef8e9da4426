#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/notifications/desktop_notifications.h"

namespace {

TEST(NotifySendArguments, EachTextIsOneArgumentAfterTheEndOfOptions) {
    const Notification hostile{.title = "--help; rm -rf ~ `reboot`", .body = "$(touch /tmp/x) \"quoted\" 'and'"};
    EXPECT_EQ(NotifySendArguments(hostile, "Rivetwing", "/icons/large_icon.png"),
              (std::vector<std::string>{"notify-send", "--app-name=Rivetwing", "--icon=/icons/large_icon.png", "--",
                                        hostile.title, hostile.body}));
    EXPECT_EQ(NotifySendArguments({.title = "t", .body = "b"}, "Rivetwing", {}).size(), 5u) << "no icon option";
}

struct DesktopNotificationsTest : ::testing::Test {
    EngineWithLog log;
    std::vector<std::string> shown;  // titles, in the order they were shown
    DesktopNotifications notifications{"/nowhere", [this](const std::vector<std::string>& arguments) {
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
    notifications.DeliverDue(1000);
    EXPECT_TRUE(shown.empty());
}

TEST(DesktopNotifications, AMissingProgramIsNotAnError) {
    EngineWithLog log;
    DesktopNotifications notifications("/nowhere");
    notifications.Initialize({.id = "tallow_1"});
    notifications.Schedule({.title = "t", .deliverAt = 0});
    const char* path = std::getenv("PATH");
    std::string saved = path ? path : "";
    ::setenv("PATH", "/nonexistent", 1);
    notifications.DeliverDue(10);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(log.engine.ErrorCount() + log.engine.WarningCount(), 0);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

}  // namespace
