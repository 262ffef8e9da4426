// Each location new, half built and maxed, as the running game shows it: at the opening zoom, at each corner
// of the pan, closest and farthest. One sheet a location and progress, the views left to right in that order.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/start_saves.h"
#include "data/balances/game_balances.h"
#include "game_shot.h"
#include "sheets.h"

namespace {

constexpr std::int64_t Now = 1798500000;

enum class Progress { New, Half, Maxed };

/// The save of `location` at `progress`. A new one is the half-built save with the location's objects taken
/// back to what a first visit has, so that no tutorial stands in front of the picture.
std::string SaveText(GameDriver& game, GameLevelId location, Progress progress) {
    auto& project = game.GetApp().Project();
    const std::string key = project.Data().SaveSystem().SaveKey();
    const auto written = progress == Progress::Maxed ? SaveProgress::Maxed : SaveProgress::MidGame;
    const std::string text = StartSaveText(project.Balances(), written, location, key);
    if (progress != Progress::New) return text;
    auto file = nlohmann::json::parse(text);
    auto& state = file[key];
    const int id = static_cast<int>(location);
    for (const char* kind : {"conveyors", "loaders", "trucks", "rooms"}) {
        for (auto& entry : state[kind]) {
            if (entry["key"] != id) continue;
            bool first = true;
            for (auto& object : entry["value"]) {
                object["isUnlocked"] = first;
                object["level"] = 0;
                object["hasManager"] = false;
                first = false;
            }
        }
    }
    state["dollars"] = {{"coefficient", 50.0}, {"magnitude", 0}};
    return file.dump();
}

void Start(GameDriver& game, GameLevelId location, Progress progress) {
    const std::string text = SaveText(game, location, progress);
    const auto folder = game.GetApp().DataFolder();
    game.Restart(0, [&] {
        std::error_code error;
        std::filesystem::remove(folder / "save.json.bak", error);
        std::ofstream(folder / "save.json", std::ios::binary) << text;
    });
    game.Wait(6);  // products, loaders and trucks under way
}

/// Drags the ground the way that shows the corner `towards` (-1 or 1 on each axis: left or right, top or
/// bottom), until the camera stops at the world's edge. Fingers stay clear of the heads-up display.
void PanTo(GameDriver& game, glm::vec2 towards) {
    const glm::vec2 middle{270, 585};
    const glm::vec2 reach{180, 260};
    for (int i = 0; i < 6; ++i) {
        game.Drag(middle + towards * reach, middle - towards * reach, 0.4);
        game.Wait(0.2);
    }
    game.Wait(2);  // the glide ends
}

Image Sheet(GameDriver& game, const std::filesystem::path& shot) {
    std::vector<Image> views;
    views.push_back(ShotOf(game, shot));
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        PanTo(game, corner);
        views.push_back(ShotOf(game, shot));
    }
    PanTo(game, {0, 0});
    game.Pinch(6);
    game.Wait(1);
    views.push_back(ShotOf(game, shot));
    game.Pinch(1 / 6.0f);
    game.Pinch(1 / 6.0f);
    game.Wait(1);
    views.push_back(ShotOf(game, shot));
    return SideBySide(views, 6, {0x24, 0x36, 0x5E, 255});
}

}  // namespace

bool DrawLocationSheets(const SheetTools& tools) {
    GameDriver game({.now = Now});
    const auto shot = game.GetApp().DataFolder() / "shot.png";
    bool saved = true;
    const std::array locations{GameLevelId::Level1, GameLevelId::Level2, GameLevelId::Level3};
    const std::array progresses{std::pair{Progress::New, "new"}, std::pair{Progress::Half, "half"},
                                std::pair{Progress::Maxed, "maxed"}};
    for (std::size_t l = 0; l < locations.size(); ++l) {
        for (const auto& [progress, name] : progresses) {
            Start(game, locations[l], progress);
            saved = tools.Save(Sheet(game, shot), fmt::format("location{}_{}", l + 1, name)) && saved;
        }
    }
    game.Quit();
    if (game.ErrorCount() > 0) {
        fmt::print(stderr, "artsheets: the game logged an error: {}\n", game.Errors().back());
        return false;
    }
    return saved;
}
