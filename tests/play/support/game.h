#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_driver.h"
#include "app/start_saves.h"
#include "engine/render/camera.h"

/// The real game booted headless on the shipped data, in a temporary data folder on a virtual clock. A test
/// fails on any error the game logged that it did not expect.
class Game : public GameDriver {
public:
    static constexpr std::int64_t Start = 1'700'000'000;

    explicit Game(ProgramOptions options = {.now = Start}) : GameDriver(std::move(options)) {}
    ~Game() {
        for (const auto& error : UnexpectedErrors()) ADD_FAILURE() << "The game logged an error: " << error;
    }

    ProjectContextInstaller& Project() { return GetApp().Project(); }

    /// Puts every tutorial behind the player and starts again, as a game after its first session does.
    void PassTutorials() {
        for (auto id : EnumValues<TutorialScenarioId>()) {
            if (id != TutorialScenarioId::None) Project().Location().tutorial.FinishTutorial(id);
        }
        Restart(0);
    }

    /// Starts again from a written save at `progress`, as a player that far along would.
    void StartFrom(SaveProgress progress, GameLevelId location = GameLevelId::Level1) {
        const auto save =
            StartSaveText(Project().Balances(), progress, location, Project().Data().SaveSystem().SaveKey());
        const auto folder = GetApp().DataFolder();
        Restart(0, [&] { std::ofstream(folder / "save.json") << save; });
        Wait(2);
    }

    /// The open location's scene.
    Node& Scene() { return *Project().Scenes().SceneRoot()->Children().front(); }
    /// Touches the picture where a node of the scene shows, a metre above its foot, as a finger on the world.
    void TouchWorld(std::string_view path) {
        Node* node = Scene().Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* camera = Scene().GetInChildren<Camera>();
        const ScreenPoint shown = camera->WorldToScreen(node->WorldPosition() + glm::vec3(0, 1, 0));
        ASSERT_TRUE(shown.visible) << path;
        Touch({shown.position.x, static_cast<float>(PictureSize().y) - shown.position.y});
    }
    BigAmount Dollars() { return Project().Wallet().DollarsBalance().Value(); }

    /// Steps until `done` holds; fails the test after `limit` seconds of game.
    void WaitUntil(const std::function<bool()>& done, double limit = 60) {
        for (double waited = 0; !done(); waited += Engine::StepSeconds) {
            if (waited > limit) {
                ADD_FAILURE() << "Still waiting after " << limit << " s";
                return;
            }
            Wait(Engine::StepSeconds);
        }
    }

    /// Whether the log has lines containing each of `parts`, in this order.
    bool LoggedInOrder(const std::vector<std::string>& parts) const {
        auto line = LogLines().begin();
        for (const auto& part : parts) {
            line = std::find_if(line, LogLines().end(),
                                [&](const std::string& text) { return text.find(part) != std::string::npos; });
            if (line == LogLines().end()) return false;
            ++line;
        }
        return true;
    }
    bool Logged(const std::string& part) const { return LoggedInOrder({part}); }
};
