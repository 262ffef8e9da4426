#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/game_driver.h"

/// Where a monkey run starts: the game as it is, or a save it writes first.
enum class MonkeyStart { AsItIs, New, MidGame, Maxed };

struct MonkeyOptions {
    double seconds = 60;  // of game played, absences not counted
    std::uint64_t seed = 1;
    MonkeyStart start = MonkeyStart::AsItIs;
    std::optional<GameLevelId> location;  // the location the start save opens in
};

/// What a run did, and the first thing it found wrong, if any.
struct MonkeyReport {
    long actions = 0;
    double playedSeconds = 0;
    double awaySeconds = 0;  // summed as they come, negative absences taking away
    int restarts = 0;
    int locationChanges = 0;
    int cheatActions = 0;
    std::string problem;  // empty when nothing went wrong

    std::string Summary() const;
};

/// Seeded random play: taps on what can be touched, touches, drags, pinches and holds anywhere, text, waits,
/// absences of any length (negative ones too), restarts, and changes of location in the middle of a gesture;
/// in test mode, the cheats as well. After each action it checks that the game logged no error, that no
/// balance went below zero other than by a cheat, and that something can still be touched.
MonkeyReport RunMonkey(GameDriver& game, const MonkeyOptions& options);

/// Reads `S [new|mid|maxed] [level1|level2|level3]`, the arguments of the playtest command. The seed comes from
/// the engine's generator, and so from the program's `--seed`.
std::optional<MonkeyOptions> ParseMonkeyArguments(std::string_view arguments);
