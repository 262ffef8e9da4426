#include "app/game_driver.h"

#include "platform/png/png_file.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>

namespace {

constexpr double TapSeconds = 0.05;

std::filesystem::path MakeTemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "rivetwing-play-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw StartError("playtest cannot make a temporary data folder: check /tmp.");
    return pattern;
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
    if (!_options.now) _options.now = RealNow();
    _app = std::make_unique<App>(_options, App::Mode::Headless);
}

GameDriver::~GameDriver() {
    Quit();
    _renderer.reset();  // its objects belong to the context
    _gl.reset();
    _app.reset();
    std::error_code error;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, error);
}

void GameDriver::Wait(double seconds) {
    const auto steps = static_cast<long>(std::llround(seconds / Engine::StepSeconds));
    for (long i = 0; i < steps && GetEngine().HasFocus(); ++i) {
        _app->Step();
        _app->Frame(Engine::StepSeconds);
    }
}

void GameDriver::Away(double seconds) {
    auto& engine = GetEngine();
    engine.SetFocus(false);
    engine.MoveWallClock(seconds);
    _app->Background();
    engine.SetFocus(true);
}

void GameDriver::Restart(double seconds) {
    auto& engine = GetEngine();
    engine.Quit();
    // Whole seconds, forgiving the hair that a sum of steps falls short by.
    const auto clock = static_cast<std::int64_t>(std::floor(engine.WallClock() + 1e-6));
    _pastErrors += engine.ErrorCount();
    _app.reset();
    _options.now = clock + static_cast<std::int64_t>(std::llround(seconds));
    _app = std::make_unique<App>(_options, App::Mode::Headless);
}

void GameDriver::Quit() {
    if (_app) _app->GetEngine().Quit();
}

void GameDriver::Send(InputEvent::Type type, glm::vec2 at, int finger) {
    // The picture's rows count from the top; the game's from the bottom.
    _app->Queue({.type = type, .finger = finger, .position = {at.x, static_cast<float>(_options.height) - at.y}});
}

std::optional<std::string> GameDriver::Shot(const std::filesystem::path& path) {
    std::string problem;
    if (!_gl) {
        _gl = HeadlessGlContext::Create(problem);
        if (!_gl) return "no OpenGL ES 3.0 off screen: " + problem;
        _renderer = GlRenderer::Create({}, problem);
        if (!_renderer) return "the renderer cannot be made: " + problem;
    }
    _gl->MakeCurrent();
    DrawList frame;
    _app->BuildFrame(frame);
    Image picture;
    _renderer->DrawToImage(frame, PictureSize(), picture);
    if (!SavePng(picture, path.string(), problem)) return problem;
    return std::nullopt;
}

void GameDriver::Touch(glm::vec2 at) {
    Send(InputEvent::Type::FingerDown, at);
    Wait(TapSeconds);
    Send(InputEvent::Type::FingerUp, at);
    Wait(Engine::StepSeconds);
}

void GameDriver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Send(InputEvent::Type::FingerDown, from);
    Wait(Engine::StepSeconds);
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
