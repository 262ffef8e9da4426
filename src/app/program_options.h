#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

/// What the game and `playtest` are told on their command lines.
struct ProgramOptions {
    std::filesystem::path dataDir;  // empty: the user's data folder (the game) or a temporary one (playtest)
    int width = 540;
    int height = 1170;
    std::uint64_t seed = 1;
    bool testMode = false;
    bool verbose = false;
    std::optional<std::int64_t> now;  // playtest: the virtual clock's start, Unix seconds
    std::string script;               // playtest: a file, or "-" for standard input
};

/// The command line cannot be used, or asked for help: `message` is what to print, `exitCode` how to end.
struct OptionsExit {
    std::string message;
    int exitCode = 0;
};

/// Prints the message where it belongs (help to standard output, a problem to standard error) and answers the
/// exit code.
int Report(const OptionsExit& exit);

/// Reads the game's options, or with `playtest` those of the developers' player. Never throws.
std::variant<ProgramOptions, OptionsExit> ParseProgramOptions(int argc, const char* const* argv, bool playtest);
