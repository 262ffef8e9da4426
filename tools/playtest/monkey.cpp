/*
 * Plays the game at random and stops at the first thing that goes wrong. Each turn draws a
 * weighted action, carries it out through the driver or as raw finger events, and then checks the
 * error log, the balances and whether the player can still do something. An action describes
 * itself in `_last` before it touches the game, so a failure can name it. The choices all draw on
 * one seeded generator, so one more draw, or one fewer, changes everything that follows it in a
 * replay. A start save, when asked for, is put in place before the first turn.
 */
#include "monkey.h"

#include <array>
#include <fstream>
#include <random>
#include <sstream>

#include "app/start_saves.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "factory/common/clickable.h"

namespace {

constexpr double StuckSeconds = 15;  // of game with nothing to touch, which no loading takes
// 315'360'000 seconds, with leap days left out.
constexpr std::int64_t TenYears = 10LL * 365 * 24 * 3600;
// The game's clock is whole seconds in 32 bits; absences keep the wall clock between these.
constexpr std::int64_t EarliestClock = 1'000'000'000;             // 2001
// 2'142'299'647. `AbsenceSeconds` checks only the moment right after the jump, so the sixty days
// are what is left for play and waits from there before 32 bits run out.
constexpr std::int64_t LatestClock = 2'147'483'647 - 60 * 86400;  // late 2037

// The state of a single run. The game is held by reference and must outlive it; the options are
// copied.
class Monkey {
public:
    Monkey(GameDriver& game, const MonkeyOptions& options) : _game(game), _options(options), _random(options.seed) {}

    // The limit is looked at between actions, so a long last one may overrun it, and a limit of 0
    // plays nothing but still writes the start save. A problem with that save also keeps the loop
    // from starting.
    MonkeyReport Run() {
        if (_options.start != MonkeyStart::AsItIs) WriteStartSave();
        while (_report.problem.empty() && _report.playedSeconds < _options.seconds) {
            Act();
            ++_report.actions;
        }
        return _report;
    }

private:
    using Action = void (Monkey::*)();
    struct Choice {
        int weight;
        Action action;
    };

    // Asked for on each use and not kept in a member, because a restart ends the engine and a kept
    // reference would outlast it.
    Engine& GetEngine() { return _game.GetEngine(); }
    ProjectContextInstaller& Project() { return _game.GetApp().Project(); }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }
    // From 0 to `count - 1`. `count` must be at least 1, as the distribution has no valid range
    // otherwise; callers that pick from a list check first that it is not empty.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    glm::vec2 Anywhere() {
        const auto size = glm::vec2(_game.PictureSize());
        return {Uniform(0, size.x), Uniform(0, size.y)};
    }

    void Act() {
        // The weights are relative and need not make 100. They add up to 105, so a restart comes
        // on about 2 turns in 105.
        static constexpr std::array<Choice, 12> Choices{{
            {30, &Monkey::TapTarget},
            {20, &Monkey::TapFactoryObject},
            {8, &Monkey::TouchAnywhere},
            {8, &Monkey::DragAnywhere},
            {4, &Monkey::Pinch},
            {5, &Monkey::Hold},
            {3, &Monkey::TypeText},
            {14, &Monkey::Wait},
            {5, &Monkey::Away},
            {2, &Monkey::Restart},
            {3, &Monkey::ChangeLocationMidGesture},
            {3, &Monkey::OpenCheats},
        }};
        int total = 0;
        for (const auto& choice : Choices) total += choice.weight;
        // Each weight passed is taken off the pick: 55 loses 30, then 20, and the 5 left is under
        // the third weight of 8, so `TouchAnywhere` is chosen. As the pick is below the total, the
        // walk ends inside the table.
        int pick = Below(total);
        const auto* chosen = Choices.data();
        while (pick >= chosen->weight) pick -= (chosen++)->weight;

        const int errorsBefore = _game.ErrorCount();
        // A cheat may leave a balance below zero for many turns. Knowing that it was so already
        // keeps the later, innocent actions from being blamed.
        const bool negativeBefore = AnyBalanceBelowZero();
        // Looked at both before and after the action: a tap inside the popup may close it, and
        // another tap may open it.
        _cheat = CheatsOpen();
        const auto stepsBefore = GetEngine().StepCount();
        _restarted = false;
        (this->*chosen->action)();
        // After a restart `stepsBefore` belongs to the engine that ended, so the difference would
        // mean nothing and the turn's steps are left out.
        if (!_restarted)
            _report.playedSeconds += static_cast<double>(GetEngine().StepCount() - stepsBefore) * Engine::StepSeconds;
        _cheat = _cheat || CheatsOpen();
        if (_cheat) ++_report.cheatActions;

        if (_game.ErrorCount() > errorsBefore) {
            return Fail(fmt::format("the game logged an error: {}", _game.Errors().back()));
        }
        if (AnyBalanceBelowZero() && !negativeBefore && !_cheat) return Fail("a balance went below zero");
        WaitForSomethingToTouch();
    }

    void Fail(std::string problem) {
        // `Run` raises the count only after `Act` returns, so the 1 makes the first action number
        // 1.
        _report.problem = fmt::format("after action {} ({}): {}", _report.actions + 1, _last, problem);
    }

    bool CheatsOpen() {
        const auto screens = _game.Screens();
        return std::find(screens.begin(), screens.end(), ScreenName::CheatsPopup) != screens.end();
    }

    bool AnyBalanceBelowZero() {
        auto& wallet = Project().Wallet();
        return wallet.DollarsBalance().Value().Sign() < 0 || wallet.GoldBalance().Value().Sign() < 0;
    }

    /// The factory objects a finger could tap now, in pixels of the picture from its top left.
    std::vector<glm::vec2> WorldTargets() {
        std::vector<glm::vec2> points;
        Node* scene = Project().Scenes().SceneRoot();
        auto* camera = scene ? scene->GetInChildren<Camera>() : nullptr;
        // Without a scene or a camera the list is empty, and `TapFactoryObject` touches a random
        // point instead.
        if (!camera) return points;
        std::vector<ClickableBehaviour*> clickables;
        scene->GetAllInChildren(clickables);
        const auto height = static_cast<float>(_game.PictureSize().y);
        for (auto* clickable : clickables) {
            if (!clickable->IsInteractable() || !clickable->GetNode().IsActive()) continue;
            const auto point = camera->WorldToScreen(clickable->GetNode().WorldPosition());
            // The camera measures y from the bottom and the driver's touches from the top: in a
            // picture 1000 high, 200 becomes 800.
            if (point.visible) points.push_back({point.position.x, height - point.position.y});
        }
        return points;
    }

    /// Whether the player can do something now: on a popup, touch one of its controls; over the factory, touch
    /// the interface or a factory object, though it may take a drag or a pinch to bring one into view.
    bool CanAct() {
        if (!_game.Targets().empty()) return true;
        const auto screens = _game.Screens();
        // The last screen in the list is taken as the one on top. While that is a popup, the
        // factory objects beneath it do not count.
        if (!screens.empty() && screens.back() != ScreenName::MainScreen) return false;
        Node* scene = Project().Scenes().SceneRoot();
        if (!scene || !scene->GetInChildren<Camera>()) return false;
        std::vector<ClickableBehaviour*> clickables;
        scene->GetAllInChildren(clickables);
        return std::any_of(clickables.begin(), clickables.end(), [](const ClickableBehaviour* clickable) {
            return clickable->IsInteractable() && clickable->GetNode().IsActive();
        });
    }

    /// The player is stuck when nothing can be done for longer than any loading takes.
    void WaitForSomethingToTouch() {
        // The test comes before the first wait, so a turn that leaves something to do costs no
        // time. Otherwise it is repeated every half second, and after 30 waits, at 15 s, the run
        // fails.
        for (double waited = 0; !CanAct(); waited += 0.5) {
            if (waited >= StuckSeconds) {
                const auto screens = _game.Screens();
                return Fail(fmt::format("nothing can be done for {} s on {}", StuckSeconds,
                                        screens.empty() ? "no screen" : ToString(screens.back())));
            }
            const auto steps = GetEngine().StepCount();
            _game.Wait(0.5);
            // These steps are added here because `Act` took its own tally before this wait began.
            _report.playedSeconds += static_cast<double>(GetEngine().StepCount() - steps) * Engine::StepSeconds;
        }
    }

    // ---- the actions ----

    void TapTarget() {
        // Half of the picks are among the first four targets and half among all. With ten targets,
        // each of the first four has a chance of 17.5% and each of the others 5%.
        auto targets = _game.Targets();
        if (targets.empty()) return TouchAnywhere();
        // The topmost things are the likeliest to matter: the open popup's buttons come first.
        const auto index = Below(2) == 0 ? Below(std::min<int>(4, static_cast<int>(targets.size())))
                                         : Below(static_cast<int>(targets.size()));
        const auto& target = targets[index];
        _last = "tap " + target.path;
        _game.Touch({target.rect.x + target.rect.width / 2, target.rect.y + target.rect.height / 2});
    }

    void TapFactoryObject() {
        const auto points = WorldTargets();
        if (points.empty()) return TouchAnywhere();
        const auto at = points[Below(static_cast<int>(points.size()))];
        _last = fmt::format("touch {:.0f} {:.0f} (a factory object)", at.x, at.y);
        _game.Touch(at);
    }

    void TouchAnywhere() {
        const auto at = Anywhere();
        _last = fmt::format("touch {:.0f} {:.0f}", at.x, at.y);
        _game.Touch(at);
    }

    void DragAnywhere() {
        const auto from = Anywhere();
        // Half of the drags cross the picture freely; the others move at most 40 pixels each way,
        // close to a tap. A short one may end outside the picture: from x = 10 it can reach -30.
        const auto to = Below(2) ? Anywhere() : from + glm::vec2(Uniform(-40, 40), Uniform(-40, 40));
        const double seconds = Uniform(0.05, 1.5);
        _last = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
        _game.Drag(from, to, seconds);
    }

    void Pinch() {
        const auto factor = static_cast<float>(Uniform(0.3, 3));
        _last = fmt::format("pinch {:.2f}", factor);
        _game.Pinch(factor);
    }

    void Hold() {
        const auto at = Anywhere();
        const double seconds = Uniform(0.3, 4);
        _last = fmt::format("hold {:.0f} {:.0f} {:.1f}", at.x, at.y, seconds);
        Press(InputEvent::Type::FingerDown, at);
        _game.Wait(seconds);
        Press(InputEvent::Type::FingerUp, at);
        // One more step after the finger lifts, so that the engine runs once more before `Act`
        // makes its checks.
        _game.Wait(Engine::StepSeconds);
    }

    void TypeText() {
        // Besides plain numbers: a negative one, one near the largest a double holds, one with a
        // decimal comma, and a word that is no number.
        static constexpr std::array<const char*, 6> Texts{"1", "250", "-5", "1e308", "0,5", "abc"};
        const char* text = Texts[Below(static_cast<int>(Texts.size()))];
        _last = fmt::format("type {}", text);
        _game.Type(text);
    }

    void Wait() {
        // One wait in four is long. The average is about 18 s, so waits use up much of a run's
        // playing time.
        const double seconds = Below(4) == 0 ? Uniform(10, 120) : Uniform(0.1, 5);
        _last = fmt::format("wait {:.1f}", seconds);
        _game.Wait(seconds);
    }

    /// An absence of any length: negative ones (the clock set back), minutes, hours, days, ten years.
    std::int64_t AbsenceSeconds() {
        std::int64_t seconds = 0;
        // Six equally likely cases; `default` is the sixth.
        switch (Below(6)) {
            case 0: seconds = -static_cast<std::int64_t>(Uniform(1, 30 * 86400)); break;
            case 1: seconds = static_cast<std::int64_t>(Uniform(1, 60)); break;
            case 2: seconds = static_cast<std::int64_t>(Uniform(60, 4 * 3600)); break;
            case 3: seconds = static_cast<std::int64_t>(Uniform(4 * 3600, 3 * 86400)); break;
            case 4: seconds = static_cast<std::int64_t>(Uniform(3 * 86400, 60 * 86400)); break;
            default: seconds = TenYears; break;
        }
        const auto clock = static_cast<std::int64_t>(GetEngine().WallClock());
        // Turns the absence round when it would leave the allowed span. From 2'000'000'000, ten
        // years on would be 2'315'360'000, so the clock goes back to 1'684'640'000 instead. The
        // span is wider than twenty years, so turning round at one end does not overshoot the
        // other.
        if (clock + seconds > LatestClock || clock + seconds < EarliestClock) seconds = -seconds;
        return seconds;
    }

    void Away() {
        const auto seconds = AbsenceSeconds();
        _last = fmt::format("away {}", seconds);
        _game.Away(static_cast<double>(seconds));
        _report.awaySeconds += static_cast<double>(seconds);
    }

    void Restart() {
        const auto seconds = AbsenceSeconds();
        _last = fmt::format("restart {}", seconds);
        _game.Restart(static_cast<double>(seconds));
        _report.awaySeconds += static_cast<double>(seconds);
        ++_report.restarts;
        _restarted = true;
    }

    /// A finger is down, and maybe moving, when the location changes under it.
    void ChangeLocationMidGesture() {
        auto& levels = Project().Levels();
        std::vector<GameLevelId> open;
        for (auto level : {GameLevelId::Level1, GameLevelId::Level2, GameLevelId::Level3}) {
            // Only unlocked locations other than the current one. With none, the turn becomes an
            // ordinary drag.
            if (levels.IsUnlocked(level) && level != levels.CurrentGameLevel()) open.push_back(level);
        }
        if (open.empty()) return DragAnywhere();
        const auto level = open[Below(static_cast<int>(open.size()))];
        const auto from = Anywhere();
        const auto to = Anywhere();
        _last = fmt::format("change to {} while a finger goes from {:.0f} {:.0f} to {:.0f} {:.0f}", ToString(level),
                            from.x, from.y, to.x, to.y);
        Press(InputEvent::Type::FingerDown, from);
        _game.Wait(Uniform(0, 0.3));
        // Halfway along, so the finger has already moved when the location changes and still has
        // the second half to go.
        Press(InputEvent::Type::FingerMove, (from + to) / 2.0f);
        // Told to the levels directly, not through a button, as the one finger is busy with the
        // gesture.
        levels.ChangedLevel(level);
        ++_report.locationChanges;
        _game.Wait(Uniform(0, 1.2));
        Press(InputEvent::Type::FingerMove, to);
        _game.Wait(Uniform(0, 0.3));
        // The finger must be lifted before the action ends, or the next one would begin with it
        // still down.
        Press(InputEvent::Type::FingerUp, to);
        _game.Wait(Engine::StepSeconds);
    }

    /// In test mode the main screen has a cheats button; elsewhere this is one more tap.
    void OpenCheats() {
        for (const auto& target : _game.Targets()) {
            if (target.path.find("cheatsButton") == std::string::npos) continue;
            _last = "tap " + target.path;
            _game.Touch({target.rect.x + target.rect.width / 2, target.rect.y + target.rect.height / 2});
            // Set here so that the tap counts as a cheat even if the popup is not open yet when
            // `Act` looks again.
            _cheat = true;
            return;
        }
        TapTarget();
    }

    /// A raw finger event, in pixels of the picture from its top left.
    void Press(InputEvent::Type type, glm::vec2 at) {
        const auto height = static_cast<float>(_game.PictureSize().y);
        // The queue takes y from the bottom, so it is turned over here. Every event is finger 0,
        // so a press needs its release before another begins.
        _game.GetApp().Queue({.type = type, .finger = 0, .position = {at.x, height - at.y}});
    }

    void WriteStartSave() {
        const auto location = _options.location.value_or(GameLevelId::Level1);
        // Stays empty for a new game: the old saves are then removed and nothing is written in
        // their place.
        std::string text;
        if (_options.start != MonkeyStart::New) {
            const auto progress = _options.start == MonkeyStart::Maxed ? SaveProgress::Maxed : SaveProgress::MidGame;
            text = StartSaveText(Project().Balances(), progress, location, Project().Data().SaveSystem().SaveKey());
        }
        const auto folder = _game.GetApp().DataFolder();
        _last = "start from a written save";
        // The lambda captures locals by reference, so it must run before `Restart` returns. The
        // save's text is made earlier, from the project as it stands before the restart.
        _game.Restart(0, [&] {
            std::error_code error;
            // The backup goes too, so that no earlier progress is left beside the new save. With
            // an error code passed, a file that is not there does not throw.
            for (const char* name : {"save.json", "save.json.bak"}) std::filesystem::remove(folder / name, error);
            if (!text.empty()) std::ofstream(folder / "save.json", std::ios::binary) << text;
        });
        if (_game.ErrorCount() > 0) Fail(fmt::format("the game logged an error: {}", _game.Errors().back()));
    }

    GameDriver& _game;
    MonkeyOptions _options;
    std::mt19937_64 _random;
    MonkeyReport _report;
    std::string _last;        // the action under way, for the report
    bool _cheat = false;      // whether the action under way is one of the cheats
    bool _restarted = false;  // whether it ended the engine whose steps it counts
};

}  // namespace

std::string MonkeyReport::Summary() const {
    return fmt::format(
        "monkey: {} actions, {:.0f} s played, {:.0f} s away, {} restarts, {} changes of location, {} with the "
        "cheats",
        actions, playedSeconds, awaySeconds, restarts, locationChanges, cheatActions);
}

MonkeyReport RunMonkey(GameDriver& game, const MonkeyOptions& options) {
    return Monkey(game, options).Run();
}

std::optional<MonkeyOptions> ParseMonkeyArguments(std::string_view arguments) {
    std::istringstream words{std::string(arguments)};
    // From the engine's generator, so that the program's seed replays the whole run.
    MonkeyOptions options{.seed = static_cast<std::uint64_t>(Random::Shared().Range(0, 1 << 30))};
    if (!(words >> options.seconds) || options.seconds < 0) return std::nullopt;
    // The words may come in any order and a later one replaces an earlier one of its kind: `new
    // maxed` starts maxed. An unknown word refuses the whole command.
    for (std::string word; words >> word;) {
        if (word == "new") {
            options.start = MonkeyStart::New;
        } else if (word == "mid") {
            options.start = MonkeyStart::MidGame;
        } else if (word == "maxed") {
            options.start = MonkeyStart::Maxed;
        } else if (word == "level1" || word == "level2" || word == "level3") {
            // "level3" gives '3' - '1' = 2, so the ids must stay numbered 0, 1, 2 in this order.
            options.location = static_cast<GameLevelId>(word.back() - '1');
        } else {
            return std::nullopt;
        }
    }
    // A location is used only when a save is written, so `60 level2` alone has to imply one:
    // mid-game, in the second location.
    if (options.location && options.start == MonkeyStart::AsItIs) options.start = MonkeyStart::MidGame;
    return options;
}
