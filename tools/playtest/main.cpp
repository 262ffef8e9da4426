// The developers' way to play without a display: one command a line, from a file or standard input.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_driver.h"
#include "autoplay.h"
#include "autoplay_policy.h"
#include "monkey.h"

namespace {

/// Runs one command; answers what went wrong, or nothing.
std::string Run(GameDriver& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    // Reads exactly `count` numbers and then insists that the line is used up: `wait 5` passes,
    // while `wait`, `wait x` and `wait 5 6` all fail. It shares `words` with the rest of the
    // function, so it starts after the command.
    auto numbers = [&](int count, double* out) {
        for (int i = 0; i < count; ++i) {
            if (!(words >> out[i])) return false;
        }
        std::string extra;
        return !(words >> extra);
    };
    double n[5] = {};

    if (command == "wait") {
        if (!numbers(1, n) || n[0] < 0) return "wait wants seconds: wait S";
        game.Wait(n[0]);
    } else if (command == "away" || command == "restart") {
        // No check for a negative number here, unlike `wait`: an absence may be below zero, which
        // sets the clock back.
        if (!numbers(1, n)) return command + " wants seconds: " + command + " S";
        command == "away" ? game.Away(n[0]) : game.Restart(n[0]);
    } else if (command == "touch") {
        if (!numbers(2, n)) return "touch wants a point: touch X Y";
        game.Touch({n[0], n[1]});
    } else if (command == "drag") {
        if (!numbers(5, n) || n[4] < 0) return "drag wants two points and seconds: drag X1 Y1 X2 Y2 S";
        game.Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
    } else if (command == "pinch") {
        if (!numbers(1, n) || n[0] <= 0) return "pinch wants a factor above 0: pinch FACTOR";
        game.Pinch(static_cast<float>(n[0]));
    } else if (command == "type") {
        // Cut from the raw line, not read word by word, so that runs of spaces inside the text
        // survive. The first "type" found is the command itself, since only white space can stand
        // before it.
        const auto text = line.substr(line.find("type") + 4);
        if (text.size() < 2 || text[0] != ' ') return "type wants text: type TEXT";
        game.Type(text.substr(1));
    } else if (command == "tap" || command == "hold") {
        std::string path;
        double seconds = 0;
        // For `tap` the number is never read and `seconds` stays 0, so the last test can fail only
        // a `hold`.
        if (!(words >> path) || (command == "hold" && !(words >> seconds)) || seconds < 0) {
            return command == "tap" ? "tap wants a path: tap PATH" : "hold wants a path and seconds: hold PATH S";
        }
        // A `DriverError` becomes this line's answer, which `main` prints with the line's number.
        // Other exceptions pass through to `main`, which no longer knows the line.
        try {
            command == "tap" ? game.Tap(path) : game.Hold(path, seconds);
        } catch (const DriverError& error) {
            return error.what();
        }
    } else if (command == "autoplay" || command == "autoplay-model") {
        const std::string usage = command + " wants seconds: " + command + " S [CHART.csv] [PLAYER]";
        std::string chartFile, player;
        if (!(words >> n[0]) || n[0] < 0) return usage;
        // The two optional words may come in either order: one that ends in .csv names the chart,
        // another names the player. If a kind is given twice, the last one counts.
        for (std::string word; words >> word;) (word.ends_with(".csv") ? chartFile : player) = word;
        const auto kind = ParsePlayerKind(player);
        if (!kind) return usage + " (PLAYER: careful, lopsided, energy-hog or skipper)";
        std::FILE* chart = chartFile.empty() ? nullptr : std::fopen(chartFile.c_str(), "w");
        // The model run gets only the balances, the seconds, the chart and the player; it is not
        // handed the driver.
        auto problems = command == "autoplay" ? Autoplay(game, n[0], chart, *kind)
                                              : AutoplayModel(game.GetApp().Project().Balances(), n[0], chart, *kind);
        // `fclose` must not be given null, which `chart` is when none was asked for.
        if (chart) std::fclose(chart);
        return problems;
    } else if (command == "autoplay-check") {
        return AutoplayCheck(game, line.substr(line.find("autoplay-check") + 14));
    } else if (command == "state") {
        std::printf("%s\n", game.State().c_str());
    } else if (command == "screens") {
        std::string names;
        for (auto screen : game.Screens()) names += (names.empty() ? "" : " ") + std::string(ToString(screen));
        std::printf("%s\n", names.c_str());
    } else if (command == "targets") {
        for (const auto& target : game.Targets()) {
            std::printf("%s %.0f %.0f %.0f %.0f %s\n", target.path.c_str(), target.rect.x, target.rect.y,
                        target.rect.width, target.rect.height, target.text.c_str());
        }
    } else if (command == "shot") {
        std::string file;
        if (!(words >> file) || !file.ends_with(".png")) return "shot wants a file: shot FILE.png";
        if (auto problem = game.Shot(file)) return *problem;
    } else if (command == "monkey") {
        auto monkey = ParseMonkeyArguments(line.substr(line.find("monkey") + 6));
        if (!monkey)
            return "monkey wants seconds, and may take a start and a location: monkey S [new|mid|maxed] [level1]";
        // The summary is printed before the problem is returned, so a failed run still shows how
        // far it got.
        const auto report = RunMonkey(game, *monkey);
        std::printf("%s\n", report.Summary().c_str());
        return report.problem;
    } else {
        return "unknown command " + command;
    }
    return {};
}

}  // namespace

// Runs the script up to its first failing line. The exit code is 2 for a script that cannot be
// opened, 1 for a failed command, a logged error or an exception, and 0 when all went well;
// options that end the program early bring their own code.
int main(int argc, char** argv) {
    try {
        auto parsed = ParseProgramOptions(argc, argv, true);
        if (auto* exit = std::get_if<OptionsExit>(&parsed)) return Report(*exit);
        const auto& options = std::get<ProgramOptions>(parsed);

        // Declared outside the branch because `script` may refer to it for as long as the loop
        // reads.
        std::ifstream file;
        if (options.script != "-") {
            file.open(options.script);
            if (!file) {
                std::fprintf(stderr, "playtest: cannot read the script %s: check its path.\n", options.script.c_str());
                return 2;
            }
        }
        std::istream& script = options.script == "-" ? std::cin : file;

        GameDriver game(options);
        std::string line;
        // Skipped lines are counted too, so the number in a message matches the line in the
        // script.
        for (int number = 1; std::getline(script, line); ++number) {
            // The `\r` lets blank lines of a file with Windows line endings pass. A `#` opens a
            // comment only in the first column.
            if (line.empty() || line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
            const int errorsBefore = game.ErrorCount();
            auto problem = Run(game, line);
            // A command can succeed and the game still log an error, which fails the script as
            // well. The command's own answer is kept when there is one.
            if (problem.empty() && game.ErrorCount() > errorsBefore) problem = "the game logged an error";
            if (!problem.empty()) {
                std::fprintf(stderr, "playtest: line %d (%s): %s\n", number, line.c_str(), problem.c_str());
                return 1;
            }
        }
        // Quitting may itself log errors, so it has to come before the last count.
        game.Quit();
        if (game.ErrorCount() > 0) {
            std::fprintf(stderr, "playtest: the game logged an error as it quit\n");
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
}
