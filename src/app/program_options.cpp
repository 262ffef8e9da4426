/*
 * Turns a command line into either filled options or a message with an exit code, and prints that
 * message on request. CLI11 writes most values straight into the options; the size and the data
 * folder pass through local strings and are moved over once parsing has succeeded.
 */
#include "app/program_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

namespace {

/// "WxH" with each side from 100 to 8192 pixels.
std::string ReadSize(const std::string& text, ProgramOptions& options) {
    const auto x = text.find('x');
    if (x == std::string::npos) return "--size wants WIDTHxHEIGHT, such as 540x1170";
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), text.data() + x, width);
    const auto second = std::from_chars(text.data() + x + 1, end, height);
    // Each number must use up its whole side, so "540x1170x2" and "540 x1170" fail here, as does a
    // value too large for int. "-5x200" parses and is turned down by the range check.
    if (first.ec != std::errc() || first.ptr != text.data() + x || second.ec != std::errc() || second.ptr != end) {
        return "--size wants WIDTHxHEIGHT, such as 540x1170";
    }
    if (width < 100 || height < 100 || width > 8192 || height > 8192) return "--size wants sides of 100 to 8192 pixels";
    // Written only after both sides pass, so a refused size leaves the defaults alone.
    options.width = width;
    options.height = height;
    return {};
}

}  // namespace

std::variant<ProgramOptions, OptionsExit> ParseProgramOptions(int argc, const char* const* argv, bool playtest) {
    ProgramOptions options;
    const std::string name = playtest ? "playtest" : "rivetwing";
    CLI::App app(
        playtest ? "Plays Rivetwing from a script, without a display." : "Rivetwing, an aircraft-factory game.", name);
    std::string dataDir;
    std::string size;
    app.add_option("--data-dir", dataDir, "Folder of the save and the preferences");
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (540x1170)");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_flag("--test-mode", options.testMode, "Test build: short event timers, the overlay and the cheats");
    app.add_flag("--verbose", options.verbose, "Print information as well as warnings and errors");
    if (playtest) {
        app.add_option("--now", options.now, "Unix time at which the virtual clock starts");
        app.add_option("script", options.script, "Script of commands, one a line; - reads standard input")->required();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it must be caught first; otherwise asking for
        // help would end with code 2.
        return OptionsExit{app.help(), 0};
    } catch (const CLI::ParseError& error) {
        // CLI11's own text can span lines: keep its first, which names the option.
        std::string what = error.what();
        what = what.substr(0, what.find('\n'));
        return OptionsExit{fmt::format("{}: {} (see {} --help)", name, what, name), 2};
    }
    // Without --size the 540 by 1170 defaults stand.
    if (!size.empty()) {
        if (auto problem = ReadSize(size, options); !problem.empty()) {
            return OptionsExit{fmt::format("{}: {} (see {} --help)", name, problem, name), 2};
        }
    }
    options.dataDir = dataDir;
    return options;
}

int Report(const OptionsExit& exit) {
    // fputs adds no line end of its own.
    std::fputs((exit.message + "\n").c_str(), exit.exitCode == 0 ? stdout : stderr);
    return exit.exitCode;
}
