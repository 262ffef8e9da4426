#pragma once

#include <optional>
#include <string>

/// What the locations button's badge says: "New" once the player may open the next location, "!" while some
/// location holds income to collect, else nothing.
std::optional<std::string> LocationsBadgeText(bool nextLocationReachable, bool someIncomeUncollected,
                                              const std::string& newText);

/// What the tasks button's badge says: "New" before the tasks were ever opened and when a finished group
/// has a next one, "!" while a finished task waits to be claimed, else nothing.
std::optional<std::string> TasksBadgeText(bool tasksOpenedOnce, int finished, int unclaimed, bool hasNextGroup,
                                          const std::string& newText);
