/*
 * Plays one session from boot to quit through GameDriver and turns a refused start, or errors the
 * driver collected, into an abort that the fuzzer sees. It also hands out temporary folders.
 */
#include "fuzz_boot.h"

#include <stdlib.h>

#include <cstdio>

#include "app/game_driver.h"

void BootAndPlay(const std::filesystem::path& dataFolder) {
    // A fixed clock, so that a finding replays the same way.
    ProgramOptions options{.dataDir = dataFolder, .now = 1'700'000'000};
    std::vector<std::string> errors;
    try {
        GameDriver game(options);
        game.Wait(1);
        game.Away(3600);
        game.Wait(0.5);
        game.Restart(60);
        game.Wait(0.5);
        game.Quit();
        errors = game.Errors();
    } catch (const StartError& error) {
        // Only shipped files can stop a start; a save never may.
        errors.emplace_back(error.what());
    }
    if (errors.empty()) return;
    for (const auto& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    std::abort();
}

std::filesystem::path FuzzFolder(const char* name) {
    auto pattern = (std::filesystem::temp_directory_path() / fmt::format("rivetwing-{}-XXXXXX", name)).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    static std::vector<std::filesystem::path> made;
    if (made.empty()) {
        // The list is constructed before the handler is registered, so it is still alive when the
        // handler runs at exit. Folders added later are removed too; std::abort skips exit
        // handlers and leaves them behind.
        std::atexit([] {
            std::error_code error;
            for (const auto& folder : made) std::filesystem::remove_all(folder, error);
        });
    }
    made.emplace_back(pattern);
    return pattern;
}
