/*
 * Chooses the badge texts by priority, the first matching case winning: the "new" text goes before
 * "!", and an empty optional means no badge.
 */
#include "ui/screens/main/main_screen_badges.h"

namespace {
constexpr int TasksInGroup = 3;
}

std::optional<std::string> LocationsBadgeText(bool nextLocationReachable, bool someIncomeUncollected,
                                              const std::string& newText) {
    if (nextLocationReachable) return newText;
    if (someIncomeUncollected) return "!";
    return std::nullopt;
}

std::optional<std::string> TasksBadgeText(bool tasksOpenedOnce, int finished, int unclaimed, bool hasNextGroup,
                                          const std::string& newText) {
    if (!tasksOpenedOnce) return newText;
    // Three finished tasks without a next group fall through, so an unclaimed one still shows "!".
    if (finished >= TasksInGroup && hasNextGroup) return newText;
    if (unclaimed > 0) return "!";
    return std::nullopt;
}
