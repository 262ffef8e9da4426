/*
 * Starts a game from a made-up save in two boots. The first game supplies the balances and the
 * save key needed to compose the text, then quits; its save file is replaced, and a second game
 * boots from the same folder and runs for a few seconds.
 */
#include "game_saves.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/start_saves.h"
#include "data/balances/game_balances.h"

namespace {

constexpr std::int64_t Now = 1798500000;

/// The save of `location` at `progress`. A new one is the half-built save with the location's objects taken
/// back to a first visit's: the first line, loader and truck at their first level, money for the next.
std::string SaveText(GameDriver& game, GameLevelId location, Progress progress) {
    auto& project = game.GetApp().Project();
    const std::string key = project.Data().SaveSystem().SaveKey();
    const auto written = progress == Progress::Maxed ? SaveProgress::Maxed : SaveProgress::MidGame;
    std::string text = StartSaveText(project.Balances(), written, location, key);
    // Half and Maxed are used as generated; the edits below are for New alone.
    if (progress != Progress::New) return text;
    auto file = nlohmann::json::parse(text);
    auto& state = file[key];
    const int id = static_cast<int>(location);
    for (const char* kind : {"conveyors", "loaders", "trucks", "rooms"}) {
        const bool room = std::string_view(kind) == "rooms";
        for (auto& entry : state[kind]) {
            // Other locations keep their half-built state.
            if (entry["key"] != id) continue;
            bool first = true;
            for (auto& object : entry["value"]) {
                object["isUnlocked"] = first;
                // The first object of each kind starts at level 1, but the first room is unlocked
                // at level 0.
                object["level"] = first && !room ? 1 : 0;
                object["hasManager"] = false;
                first = false;
            }
        }
    }
    state["dollars"] = {{"coefficient", 5.0}, {"magnitude", 1}};
    return file.dump();
}

}  // namespace

std::unique_ptr<GameDriver> StartAt(const std::filesystem::path& folder, GameLevelId location, Progress progress) {
    std::filesystem::create_directories(folder);
    std::string text;
    {
        // The block ends the first game before its save is overwritten.
        GameDriver writer({.dataDir = folder, .now = Now});
        text = SaveText(writer, location, progress);
        writer.Quit();
    }
    std::filesystem::remove(folder / "save.json.bak");
    std::ofstream(folder / "save.json", std::ios::binary) << text;
    // Both boots share one clock value, so no time away builds up between them.
    auto game = std::make_unique<GameDriver>(ProgramOptions{.dataDir = folder, .now = Now});
    game->Wait(6);
    return game;
}
