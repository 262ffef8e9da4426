/*
 * Plays the game without a window: it boots a headless App, queues touches and text, and runs
 * fixed steps, so gestures take game time rather than real time. Callers name a target by names
 * from its node path; the driver lists what a finger could reach at that moment, takes the first
 * match and touches its middle. Positions count from the picture's top left and are flipped on the
 * way to and from the engine. A log observer gathers lines and errors, which stay with the driver
 * across restarts.
 */
#include "app/game_driver.h"

#include "platform/png/png_file.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "data/state/game_state_json.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/widget.h"

namespace {

constexpr double TapSeconds = 0.05;

std::filesystem::path MakeTemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "rivetwing-play-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) throw StartError("playtest cannot make a temporary data folder: check /tmp.");
    return pattern;
}

// Splits at slashes and drops empty names, so "/a//b/" gives a and b. With no slash left, `end` is
// capped at the path's size, and `start` then passes it and ends the loop.
std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

/// Whether the names of `query` appear among those of `path` in order.
bool Contains(std::string_view path, std::string_view query) {
    // Names in between may be skipped, but each wanted name must match whole: "Shop/Buy" fits
    // "Root/Shop/Row/Buy" but not "Root/ShopPanel/Buy".
    auto names = Names(path);
    auto at = names.begin();
    for (auto wanted : Names(query)) {
        at = std::find(at, names.end(), wanted);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

std::int64_t RealNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

GameDriver::GameDriver(ProgramOptions options) : _options(std::move(options)) {
    if (_options.dataDir.empty()) {
        _temporaryFolder = MakeTemporaryFolder();
        _options.dataDir = _temporaryFolder;
    }
    // The real time is read only here. A restart carries on from the stopped engine's clock
    // instead.
    if (!_options.now) _options.now = RealNow();
    Boot();
}

void GameDriver::Boot() {
    _app = std::make_unique<App>(_options, App::Mode::Headless, [this](LogLevel level, std::string_view message) {
        // Errors are all kept, while the log drops its oldest line once it exceeds KeptLogLines.
        if (level == LogLevel::Error) _errors.emplace_back(message);
        _log.emplace_back(message);
        if (_log.size() > KeptLogLines) _log.pop_front();
    });
}

GameDriver::~GameDriver() {
    Quit();
    _renderer.reset();  // its objects belong to the context
    _gl.reset();
    // The app holds the data folder's lock, so it ends before the folder is removed. Only a folder
    // made by this driver is removed, not one the caller named.
    _app.reset();
    std::error_code error;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, error);
}

void GameDriver::Wait(double seconds) {
    // Rounds to whole steps: at 60 steps a second, 0.5 gives 30, and less than half a step gives
    // none. The loop also ends early when the game loses focus.
    const auto steps = static_cast<long>(std::llround(seconds / Engine::StepSeconds));
    for (long i = 0; i < steps && GetEngine().HasFocus(); ++i) {
        _app->Step();
        _app->Frame(Engine::StepSeconds);
    }
}

void GameDriver::Away(double seconds) {
    auto& engine = GetEngine();
    engine.SetFocus(false);
    // The clock jumps while focus is lost and no step runs, so Background finds the notifications
    // that came due during the absence.
    engine.MoveWallClock(seconds);
    _app->Background();
    engine.SetFocus(true);
}

void GameDriver::Restart(double seconds, const std::function<void()>& whileStopped) {
    auto& engine = GetEngine();
    engine.Quit();
    // Whole seconds, forgiving the hair that a sum of steps falls short by.
    const auto clock = static_cast<std::int64_t>(std::floor(engine.WallClock() + 1e-6));
    // The count and the clock are read while the engine still exists. A clock of 1000.9999999 was
    // taken as 1001, so a restart after 60 seconds boots at 1061.
    _pastErrors += engine.ErrorCount();
    // Boot constructs the new app before assigning it, so without this the old one would still
    // hold the folder's lock. It also lets `whileStopped` run with no app alive.
    _app.reset();
    if (whileStopped) whileStopped();
    _options.now = clock + static_cast<std::int64_t>(std::llround(seconds));
    Boot();
}

void GameDriver::Quit() {
    // There is no app after a restart whose boot threw, and the destructor still comes through
    // here.
    if (_app) _app->GetEngine().Quit();
}

// Only queues the event; the game sees it at the next step, which is why the gestures wait after
// sending. In a picture 720 high, a y of 100 becomes 620.
void GameDriver::Send(InputEvent::Type type, glm::vec2 at, int finger) {
    // The picture's rows count from the top; the game's from the bottom.
    _app->Queue({.type = type, .finger = finger, .position = {at.x, static_cast<float>(_options.height) - at.y}});
}

std::optional<std::string> GameDriver::Shot(const std::filesystem::path& path) {
    std::string problem;
    // Made on the first shot and kept for later ones, so a run without shots never creates a
    // context.
    if (!_gl) {
        _gl = HeadlessGlContext::Create(problem);
        if (!_gl) return "no OpenGL ES 3.0 off screen: " + problem;
        _renderer = GlRenderer::Create({}, problem);
        if (!_renderer) return "the renderer cannot be made: " + problem;
    }
    _gl->MakeCurrent();
    DrawList frame;
    _app->BuildFrame(frame);
    _app->Project().Art().DrawStagePicturesIn(frame, *_renderer);
    Image picture;
    _renderer->DrawToImage(frame, PictureSize(), picture);
    if (!SavePng(picture, path.string(), problem)) return problem;
    return std::nullopt;
}

void GameDriver::Touch(glm::vec2 at) {
    Send(InputEvent::Type::FingerDown, at);
    // Holds the finger down for 0.05 seconds, which is 3 steps at 60 a second. The single step
    // after the release delivers it.
    Wait(TapSeconds);
    Send(InputEvent::Type::FingerUp, at);
    Wait(Engine::StepSeconds);
}

void GameDriver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Send(InputEvent::Type::FingerDown, from);
    Wait(Engine::StepSeconds);
    // At least one move is sent, even for 0 seconds, which also keeps the division below from
    // dividing by zero. With 4 steps the moves land at 1/4, 2/4, 3/4 and the end, so the release
    // adds no jump.
    const auto steps = std::max(1L, static_cast<long>(std::llround(seconds / Engine::StepSeconds)));
    for (long i = 1; i <= steps; ++i) {
        Send(InputEvent::Type::FingerMove, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Wait(Engine::StepSeconds);
    }
    Send(InputEvent::Type::FingerUp, to);
    Wait(Engine::StepSeconds);
}

void GameDriver::Pinch(float factor) {
    constexpr double Seconds = 0.5;
    const glm::vec2 middle = glm::vec2(PictureSize()) / 2.0f;
    // Each finger starts a quarter of the shorter side from the middle. On 800 by 600 with a
    // factor of 2, that distance grows evenly from 150 pixels to 300.
    const float start = static_cast<float>(std::min(_options.width, _options.height)) / 4;
    auto place = [&](InputEvent::Type type, float half) {
        Send(type, middle - glm::vec2(half, 0), 1);
        Send(type, middle + glm::vec2(half, 0), 2);
    };
    place(InputEvent::Type::FingerDown, start);
    Wait(Engine::StepSeconds);
    const auto steps = static_cast<long>(std::llround(Seconds / Engine::StepSeconds));
    for (long i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        place(InputEvent::Type::FingerMove, start * (1 + (factor - 1) * t));
        Wait(Engine::StepSeconds);
    }
    place(InputEvent::Type::FingerUp, start * factor);
    Wait(Engine::StepSeconds);
}

void GameDriver::Type(const std::string& text) {
    _app->Queue({.type = InputEvent::Type::Text, .text = text});
    Wait(Engine::StepSeconds);
}

std::vector<GameDriver::Target> GameDriver::Targets() {
    const auto picture = _app->PictureSize();
    // The game measures from the bottom left, the picture from the top left.
    auto fromTop = [&](PixelRect rect) {
        rect.y = static_cast<float>(picture.y) - rect.y - rect.height;
        return rect;
    };
    const PixelRect whole{0, 0, static_cast<float>(picture.x), static_cast<float>(picture.y)};
    std::vector<Target> targets;
    auto& card = _app->AdCard();
    // What the ad card shows is not made of widgets, so its targets are listed by hand. The first
    // case that holds wins, and the game's widgets are listed only when none does.
    if (_app->Ads().IsConsentShowing()) {
        targets.push_back({"ConsentDialog/closeButton", fromTop(card.ConsentButton(picture)), "OK"});
    } else if (_app->Ads().IsDebuggerShowing()) {
        targets.push_back({"AdsStatus/closeButton", fromTop(card.ConsentButton(picture)), "OK"});
    } else if (auto ad = _app->Ads().Showing()) {
        targets.push_back({"HouseAd/closeButton", fromTop(card.CloseButton(picture)), "X"});
        // The card covers the whole picture, and its label is the seconds left rounded up: 4.2
        // reads 5. It comes after the close button, so a search for "HouseAd" alone finds the
        // button.
        targets.push_back({"HouseAd/card", whole, fmt::format("{:.0f}", std::ceil(ad->secondsLeft))});
    }
    if (targets.empty()) AddWidgetTargets(targets, fromTop);
    return targets;
}

void GameDriver::AddWidgetTargets(std::vector<Target>& targets, const std::function<PixelRect(PixelRect)>& fromTop) {
    auto& engine = GetEngine();
    const auto picture = _app->PictureSize();
    const Rect screen{{0, 0}, glm::vec2(picture)};
    std::vector<Widget*> widgets;
    engine.Root().GetAllInChildren(widgets);
    for (auto* widget : widgets) {
        if (!widget->HandlesPress() || !widget->GetNode().IsActive() || !widget->IsInteractable()) continue;
        // Clipped before the hit test, so the point tried is the middle of the part in view, not
        // of the whole widget.
        const auto visible = widget->ScreenRect().Intersect(screen);
        if (visible.IsEmpty()) continue;
        // Only what a finger on its middle would reach: not hidden, covered or off screen.
        const auto* hit = engine.Ui().HitTest(visible.Center());
        // The hit may be a descendant, such as a label, so this climbs until it meets the widget's
        // own node. Reaching the top without it means something else takes the touch.
        const Node* node = hit ? &hit->GetNode() : nullptr;
        while (node && node != &widget->GetNode()) node = node->Parent();
        if (!node) continue;
        const auto* label = widget->GetNode().GetInChildren<TextWidget>();
        targets.push_back({widget->GetNode().Path(), fromTop(visible.ToPixelRect()), label ? label->Text() : ""});
    }
}

const GameDriver::Target& GameDriver::Find(std::string_view path) {
    // Stored in a member because the returned reference points into the list. The next Find
    // replaces the list and ends that reference.
    _targets = Targets();
    auto found = std::ranges::find_if(_targets, [&](const Target& target) { return Contains(target.path, path); });
    if (found == _targets.end()) throw DriverError(fmt::format("nothing that can be touched matches {}", path));
    return *found;
}

void GameDriver::Tap(std::string_view path) {
    const auto& rect = Find(path).rect;
    Touch({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

void GameDriver::Hold(std::string_view path, double seconds) {
    const auto& rect = Find(path).rect;
    // Worked out once, so the finger stays put and does not follow a target that moves during the
    // hold.
    const glm::vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    Send(InputEvent::Type::FingerDown, middle);
    Wait(seconds);
    Send(InputEvent::Type::FingerUp, middle);
    Wait(Engine::StepSeconds);
}

std::string GameDriver::State() {
    auto& data = _app->Project().Data();
    // Before the data is loaded there is no state to write, so callers get an empty JSON object.
    if (!data.IsLoaded()) return "{}";
    return GameStateJson::ToLine(data.State());
}

std::vector<ScreenName> GameDriver::Screens() {
    return _app->Project().Screens().NavigationStack();
}

std::vector<std::string> GameDriver::UnexpectedErrors() const {
    std::vector<std::string> unexpected;
    for (const auto& error : _errors) {
        // An expected text may stand anywhere in an error, and it excuses each error that contains
        // it, not just the first.
        const bool expected = std::ranges::any_of(
            _expectedErrors, [&](const std::string& text) { return error.find(text) != std::string::npos; });
        if (!expected) unexpected.push_back(error);
    }
    return unexpected;
}
