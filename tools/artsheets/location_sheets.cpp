// Each location new, half built and maxed, as the running game shows it: at the opening zoom, closest,
// farthest and at each corner of the pan. One sheet a location and progress.
#include <fmt/core.h>

#include <unistd.h>

#include "game_saves.h"
#include "game_shot.h"
#include "sheets.h"

namespace {

/// Drags the ground the way that shows the corner `towards` (-1 or 1 on each axis: left or right, top or
/// bottom), until the camera stops at the world's edge. Fingers stay clear of the heads-up display and the
/// side buttons, which would take the press.
void PanTo(GameDriver& game, glm::vec2 towards) {
    const glm::vec2 middle{250, 560};
    const glm::vec2 reach{150, 230};
    for (int i = 0; i < 6; ++i) {
        game.Drag(middle + towards * reach, middle - towards * reach, 0.4);
        game.Wait(0.2);
    }
    game.Wait(2);  // the glide ends
}

/// The views left to right: the opening one, the closest and the farthest about the middle, then the four
/// corners of the pan at the farthest zoom, where the most of the world's edge shows.
Image Sheet(GameDriver& game, const std::filesystem::path& shot) {
    std::vector<Image> views;
    views.push_back(ShotOf(game, shot));
    game.Pinch(6);
    game.Wait(1);
    views.push_back(ShotOf(game, shot));
    game.Pinch(1 / 6.0f);
    game.Pinch(1 / 6.0f);
    game.Wait(1);
    views.push_back(ShotOf(game, shot));
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        PanTo(game, corner);
        views.push_back(ShotOf(game, shot));
    }
    return SideBySide(views, 6, {0x24, 0x36, 0x5E, 255});
}

}  // namespace

bool DrawLocationSheets(const SheetTools& tools) {
    const auto work = std::filesystem::temp_directory_path() / fmt::format("artsheets-locations-{}", ::getpid());
    bool saved = true;
    const std::array locations{GameLevelId::Level1, GameLevelId::Level2, GameLevelId::Level3};
    const std::array progresses{std::pair{Progress::New, "new"}, std::pair{Progress::Half, "half"},
                                std::pair{Progress::Maxed, "maxed"}};
    for (std::size_t l = 0; l < locations.size(); ++l) {
        for (const auto& [progress, name] : progresses) {
            const std::string sheet = fmt::format("location{}_{}", l + 1, name);
            auto game = StartAt(work / sheet, locations[l], progress);
            saved = tools.Save(Sheet(*game, work / "shot.png"), sheet) && saved;
            game->Quit();
            if (game->ErrorCount() > 0) {
                fmt::print(stderr, "artsheets: {}: the game logged an error: {}\n", sheet, game->Errors().back());
                saved = false;
            }
        }
    }
    std::filesystem::remove_all(work);
    return saved;
}
