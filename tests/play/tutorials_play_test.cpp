#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "data/balances/balances_loader.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/ui/widget.h"
#include "support/game.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"

// The five lessons played through the interface's real touches, as someone who has never seen the game plays
// them: he reads each message and goes on, or touches where the hand points once it has come to rest.

namespace {

constexpr double LookSeconds = 0.5;
// How long a message shows before the player acts on it.
constexpr double ReadSeconds = 1;

/// A tall phone, a short phone and a tablet.
constexpr glm::ivec2 Sizes[] = {{540, 1170}, {540, 960}, {768, 1024}};

constexpr TutorialScenarioId Openings[] = {TutorialScenarioId::FirstTutorial,
                                           TutorialScenarioId::AfterFirstTutorialTutorial};

Game NewGame(glm::ivec2 size = Sizes[0]) {
    // A test build: the first visitor comes within a minute.
    return Game({.width = size.x, .height = size.y, .testMode = true, .now = Game::Start});
}

class Pupil {
public:
    explicit Pupil(Game& game) : _game(game) {}

    TutorialDataProxy& Tutorial() { return _game.Project().Location().tutorial; }
    const TutorialStepSo* Step() { return Tutorial().CurrentStep().Value(); }
    bool Passed(TutorialScenarioId id) { return Tutorial().IsTutorialFinished(id); }
    bool Running(TutorialScenarioId id) { return Tutorial().ActiveTutorialId() == id; }
    /// The index of the running step in its scenario.
    int StepIndex() {
        const auto& steps = _game.Project().Balances().GetTutorialData(Tutorial().ActiveTutorialId()).StepsSo;
        return static_cast<int>(Step() - steps.data());
    }

    std::vector<const HandPointerView*> Hands() {
        std::vector<HandPointerView*> all;
        _game.GetEngine().Root().GetAllInChildren(all);
        std::vector<const HandPointerView*> shown;
        for (const HandPointerView* hand : all) {
            if (!hand->IsInPool() && hand->GetNode().IsActive()) shown.push_back(hand);
        }
        return shown;
    }
    /// Where the hand's fingertip is, in pixels of the screen from its bottom left; none without a hand.
    std::optional<glm::vec2> Hand() {
        const auto hands = Hands();
        return hands.empty() ? std::nullopt : std::optional(hands.front()->Fingertip());
    }

    /// One look at the screen, the touch it asks for, and a moment for the game to answer.
    void Follow() {
        const TutorialStepSo* step = Step();
        const auto hand = Hand();
        _shownFor = step == _step ? _shownFor + LookSeconds : 0;
        _step = step;
        const bool read = _shownFor >= ReadSeconds;
        if (step && read) CheckReadable(*step);
        if (step && read && step->stepFinishLogic == StepFinishLogic::Click) {
            Picture(*step);
            TapIfShown("TutorialOverlay/nextButton");
        } else if (step && read && hand && _lastHand && glm::distance(*hand, *_lastHand) < 1) {
            Picture(*step);
            CheckUncovered(*step, *hand);
            Touch(*hand);
        } else if (step && read && !hand) {
            Picture(*step);  // waiting for the factory
        } else if (!step) {
            TapIfShown("simpleClaimButton");  // a new level, between lessons
        }
        _lastHand = hand;
        _game.Wait(LookSeconds);
    }

    /// Follows the lessons until `id` is behind the player; false when it is not within `limit` seconds.
    bool FollowToTheEnd(TutorialScenarioId id, double limit = 90) {
        for (double waited = 0; waited < limit && !Passed(id); waited += LookSeconds) Follow();
        return Passed(id);
    }

    /// Follows `id` until it shows its step `index`.
    bool FollowToStep(TutorialScenarioId id, int index, double limit = 90) {
        for (double waited = 0; waited < limit; waited += LookSeconds) {
            if (Running(id) && StepIndex() == index) return true;
            Follow();
        }
        return false;
    }

    /// Skips the two opening lessons, as an impatient player does.
    void SkipOpenings() {
        for (int tries = 0; tries < 20 && std::ranges::any_of(Openings, [&](auto id) { return !Passed(id); });
             ++tries) {
            TapIfShown("TutorialOverlay/skipButton");
            _game.Wait(LookSeconds);
        }
        ASSERT_TRUE(std::ranges::all_of(Openings, [&](auto id) { return Passed(id); }));
        ClaimNewLevels();
    }

    void ClaimNewLevels() {
        for (int tries = 0; tries < 10 && _game.Screens().back() != ScreenName::MainScreen; ++tries) {
            TapIfShown("simpleClaimButton");
            _game.Wait(2);
        }
    }

    /// Whatever the starter of `id` is, as the player meets it: the visitor is awaited, the tasks button
    /// pressed, the power run out of. The openings start by themselves.
    void MeetTheStarterOf(TutorialScenarioId id) {
        switch (id) {
            case TutorialScenarioId::ShortTasksTutorial:
                ClaimNewLevels();
                _game.Tap("tasksButton");
                break;
            case TutorialScenarioId::NoEnergyTutorial: RunOutOfPower(); break;
            default: break;
        }
        _game.WaitUntil([&] { return Running(id) || Passed(id); }, 90);
    }

    /// Runs short of power, as a dollar upgrade beyond the power room's energy does, and taps the power room.
    void RunOutOfPower() {
        ClaimNewLevels();
        _game.Project().Location().energy.SetIsLimitReached(GameLevelId::Level1, true);
        _game.TouchWorld("PowerRoom");
        _game.Wait(1);
    }

    /// Taps the first loader and the first truck, whatever the lesson asks.
    void TapOutOfTurn() {
        for (const char* path : {"Loader1/Vehicle", "Truck1/Vehicle/Milestone0"}) TouchWorldIfShown(path);
    }

    /// What the boss, his message or the skip button covered of what the hand pointed at, and hands too many.
    const std::vector<std::string>& Covered() const { return _covered; }

private:
    void Touch(glm::vec2 pixel) { _game.Touch({pixel.x, static_cast<float>(_game.PictureSize().y) - pixel.y}); }

    void TapIfShown(std::string_view path) {
        try {
            _game.Tap(path);
        } catch (const DriverError&) {
        }
    }

    void TouchWorldIfShown(const std::string& path) {
        const Node* scenes = _game.Project().Scenes().SceneRoot();
        if (!scenes || scenes->Children().empty()) return;  // still loading
        Node* node = _game.Scene().Find(path);
        auto* camera = _game.Scene().GetInChildren<Camera>();
        if (!node || !camera) return;
        const ScreenPoint shown = camera->WorldToScreen(node->WorldPosition() + glm::vec3(0, 1, 0));
        const Rect picture{{0, 0}, glm::vec2(_game.PictureSize())};
        if (shown.visible && picture.Contains(shown.position)) Touch(shown.position);
    }

    /// With RIVETWING_SHOTS, the first look at each step, to see what the player sees.
    void Picture(const TutorialStepSo& step) {
        const char* folder = std::getenv("RIVETWING_SHOTS");
        if (!folder || _pictured == &step) return;
        _pictured = &step;
        const glm::ivec2 size = _game.PictureSize();
        const auto name =
            fmt::format("lesson_{}x{}_{}_{}.png", size.x, size.y, ToString(Tutorial().ActiveTutorialId()), StepIndex());
        if (auto problem = _game.Shot(std::filesystem::path(folder) / name)) ADD_FAILURE() << *problem;
    }

    /// What the hand points at: the marked control under its fingertip, else a finger's width of the factory.
    Rect Target(glm::vec2 tip) {
        std::vector<TutorialTargetView*> marked;
        _game.GetEngine().Root().GetAllInChildren(marked);
        for (const TutorialTargetView* view : marked) {
            const auto* widget = view->GetNode().Get<Widget>();
            if (view->GetNode().IsActive() && widget && widget->ScreenRect().Contains(tip)) return widget->ScreenRect();
        }
        const float half = 0.06f * static_cast<float>(_game.PictureSize().x);
        return {tip - half, tip + half};
    }

    const Widget* OverlayPart(std::string_view path) {
        const Node* node = _game.GetEngine().Root().Find("Interface/TutorialOverlay/background/" + std::string(path));
        return node && node->IsActive() ? node->Get<Widget>() : nullptr;
    }

    std::string Where(const TutorialStepSo& step) {
        return fmt::format("\"{}\" at {}x{}", step.Message, _game.PictureSize().x, _game.PictureSize().y);
    }

    /// The skip button stays off the boss's message, and no hand shows but the step's.
    void CheckReadable(const TutorialStepSo& step) {
        if (Hands().size() > step.PointersInfo.size()) Note(Where(step) + ": a hand the step did not ask for");
        const Widget* message = OverlayPart("bossContent/messageBox");
        const Widget* skip = OverlayPart("skipButton");
        if (message && skip && !message->ScreenRect().Intersect(skip->ScreenRect()).IsEmpty())
            Note(Where(step) + ": the message under the skip button");
    }

    void Note(const std::string& problem) {
        if (std::ranges::find(_covered, problem) == _covered.end()) _covered.push_back(problem);
    }

    void CheckUncovered(const TutorialStepSo& step, glm::vec2 tip) {
        const Rect target = Target(tip);
        const Rect picture{{0, 0}, glm::vec2(_game.PictureSize())};
        if (target.Intersect(picture).Size() != target.Size()) Note(Where(step) + ": off the picture");
        for (const char* part : {"bossContent/bossImage", "bossContent/messageBox", "skipButton"}) {
            const Widget* widget = OverlayPart(part);
            if (widget && !widget->ScreenRect().Intersect(target).IsEmpty()) Note(Where(step) + ": under " + part);
        }
    }

    Game& _game;
    const TutorialStepSo* _step = nullptr;  // as of the last look
    double _shownFor = 0;
    const TutorialStepSo* _pictured = nullptr;
    std::optional<glm::vec2> _lastHand;
    std::vector<std::string> _covered;
};

constexpr TutorialScenarioId Scenarios[] = {
    TutorialScenarioId::FirstTutorial,    TutorialScenarioId::AfterFirstTutorialTutorial,
    TutorialScenarioId::EventsTutorial,   TutorialScenarioId::ShortTasksTutorial,
    TutorialScenarioId::NoEnergyTutorial,
};

int StepCount(TutorialScenarioId id) {
    const char* assets = std::getenv("RIVETWING_ASSETS");
    static const GameBalances shipped =
        BalancesLoader::Load(std::filesystem::path(assets ? assets : "assets") / "balances");
    return static_cast<int>(shipped.GetTutorialData(id).StepsSo.size());
}

/// A new game brought to the first step of `id` as the player meets it; the openings are skipped before a
/// later lesson.
void BeginAt(Game& game, Pupil& pupil, TutorialScenarioId id) {
    game.WaitUntil([&] { return pupil.Running(TutorialScenarioId::FirstTutorial); }, 5);
    if (id == TutorialScenarioId::AfterFirstTutorialTutorial) {
        ASSERT_TRUE(pupil.FollowToTheEnd(TutorialScenarioId::FirstTutorial));
    } else if (id != TutorialScenarioId::FirstTutorial) {
        pupil.SkipOpenings();
    }
    pupil.MeetTheStarterOf(id);
    ASSERT_TRUE(pupil.Running(id)) << ToString(id);
}

}  // namespace

TEST(TutorialsByTouch, AllFiveAreFinishedByFollowingTheHandWhichNothingCoversAtAnySize) {
    for (const glm::ivec2 size : Sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Game game = NewGame(size);
        Pupil pupil(game);
        for (const TutorialScenarioId id : Scenarios) {
            pupil.MeetTheStarterOf(id);
            EXPECT_TRUE(pupil.FollowToTheEnd(id)) << ToString(id);
        }
        for (const auto& problem : pupil.Covered()) ADD_FAILURE() << problem;
        EXPECT_EQ(game.Screens(), std::vector<ScreenName>{ScreenName::MainScreen});
    }
}

namespace {

/// Runs `then` in a new game at every step of every lesson, once the player has followed the lesson there.
void AtEveryStep(std::string_view what, const std::function<void(Game&, Pupil&, TutorialScenarioId)>& then) {
    for (const TutorialScenarioId id : Scenarios) {
        for (int at = 0; at < StepCount(id); ++at) {
            SCOPED_TRACE(fmt::format("{} {} at step {}", ToString(id), what, at));
            Game game = NewGame();
            Pupil pupil(game);
            BeginAt(game, pupil, id);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(pupil.FollowToStep(id, at));
            then(game, pupil, id);
        }
    }
}

}  // namespace

TEST(TutorialsByTouch, EachEndsAfterARestartAtAnyStep) {
    AtEveryStep("restarted", [](Game& game, Pupil& pupil, TutorialScenarioId id) {
        game.Restart(0);
        game.Wait(2);
        // Taken up where it was saved, counted as done, or begun again the next time its starter comes.
        if (!pupil.Running(id) && !pupil.Passed(id)) pupil.MeetTheStarterOf(id);
        EXPECT_TRUE(pupil.FollowToTheEnd(id));
    });
}

TEST(TutorialsByTouch, EachEndsWhenSkippedAtAnyStep) {
    AtEveryStep("skipped", [](Game& game, Pupil& pupil, TutorialScenarioId id) {
        game.Tap("TutorialOverlay/skipButton");
        game.Wait(1);
        EXPECT_TRUE(pupil.Passed(id));
        EXPECT_FALSE(pupil.Running(id));
    });
}

TEST(TutorialsByTouch, TheOpeningsEndThoughTheLoaderAndTheTruckAreTappedOutOfTurn) {
    Game game = NewGame();
    Pupil pupil(game);
    for (double waited = 0; waited < 120 && !pupil.Passed(TutorialScenarioId::AfterFirstTutorialTutorial);
         waited += LookSeconds) {
        pupil.TapOutOfTurn();
        pupil.Follow();
    }
    EXPECT_TRUE(pupil.Passed(TutorialScenarioId::FirstTutorial));
    EXPECT_TRUE(pupil.Passed(TutorialScenarioId::AfterFirstTutorialTutorial));
}
