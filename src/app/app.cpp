/*
 * Assembles the engine and the platform ports under it, turning a lock that is not held or an
 * asset that cannot be loaded into StartError, then builds the project's services on top. The
 * caller queues input and calls Step for each fixed step; events that the ad card does not take go
 * on to the engine. Frame and Background run between steps, and BuildFrame draws the open scene
 * through the camera that WorldCamera remembers. At the end the project goes first, while the
 * ports it was given still exist.
 */
#include "app/app.h"

#include "platform/png/png_file.h"

#include "data/balances/balances_loader.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

std::filesystem::path ChooseDataFolder(const ProgramOptions& options) {
    return options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
}

// Hands the lock back so that the check can stand inside the constructor's initializer list, where
// it throws before the assets folder is even looked up.
const DataFolderLock& Checked(const DataFolderLock& lock) {
    if (!lock.IsHeld()) throw StartError(fmt::format("The game cannot start: {}.", lock.Problem()));
    return lock;
}

// Runs `load` and rethrows asset and balances errors as StartError with the same text. Other
// exceptions pass through unchanged.
template <class Load>
auto Loaded(Load load) {
    try {
        return load();
    } catch (const AssetError& error) {
        throw StartError(error.what());
    } catch (const BalancesError& error) {
        throw StartError(error.what());
    }
}

constexpr int IconPixels = 256;
constexpr int ButtonIconPixels = 96;
// What shows where nothing is drawn.
constexpr glm::vec4 SkyColor{0.62f, 0.83f, 0.96f, 1.0f};

/// A picture the game cannot do without, drawn at `pixels` square.
Image RequiredPicture(const std::filesystem::path& path, int pixels) {
    std::string problem;
    auto picture = LoadSvg(path, pixels, pixels, problem);
    if (!picture) {
        throw StartError(fmt::format("{} is missing or malformed ({}): rebuild the game.", path.string(), problem));
    }
    return std::move(*picture);
}

std::unique_ptr<Font> RequiredFont(const std::filesystem::path& path) {
    try {
        return Font::Load(path.string());
    } catch (const std::runtime_error& error) {
        throw StartError(fmt::format("{}: rebuild the game, which copies the font beside it.", error.what()));
    }
}

/// The notifications' icons, by the names they are asked for, as pictures in the data folder.
std::filesystem::path WriteNotificationIcons(const std::filesystem::path& dataFolder, const Image& icon) {
    auto folder = dataFolder / "icons";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const char* name : {"large_icon", "small_icon"}) {
        const auto path = folder / (std::string(name) + ".png");
        std::string problem;
        // An icon that already exists is left as it is, so only a missing one is written. A failed
        // write is logged as a warning and the boot goes on; the folder is returned either way.
        if (!std::filesystem::exists(path, error) && !SavePng(icon, path, problem)) {
            Log::Warning("The notifications' icon cannot be kept: {}", problem);
        }
    }
    return folder;
}

DesktopNotifications::Launcher LauncherFor(App::Mode mode) {
    if (mode == App::Mode::Window) return {};
    // The log line takes the last two arguments, so the list must hold at least two.
    return [](const std::vector<std::string>& arguments) {
        Log::Info("Notification: {} / {}", arguments[arguments.size() - 2], arguments.back());
        return true;
    };
}

Log::Sink Observed(Log::Sink sink, Log::Sink observer) {
    // Without an observer the sink goes back unwrapped. With one, each line reaches the sink first
    // and the observer second.
    if (!observer) return sink;
    return [sink = std::move(sink), observer = std::move(observer)](LogLevel level, std::string_view message) {
        sink(level, message);
        observer(level, message);
    };
}

}  // namespace

// Members are built in the order the class declares them, and later ones lean on earlier ones: the
// lock is checked before assets are read, the settings give the probe its address, and the audio
// device exists before the engine that gets its raw pointer.
App::App(const ProgramOptions& options, Mode mode, Log::Sink logObserver)
    : _dataFolder(ChooseDataFolder(options)),
      _lock(_dataFolder),
      _assets((Checked(_lock), DefaultAssetsFolder())),
      _settings(Loaded([&] { return LoadSettings(_assets); })),
      _texts(Loaded([&] { return TextTable::Load(_assets); })),
      _icon(RequiredPicture(_assets / "sprites" / "app" / "app_icon.svg", IconPixels)),
      _closeIcon(RequiredPicture(_assets / "sprites" / "icons" / "close.svg", ButtonIconPixels)),
      _checkIcon(RequiredPicture(_assets / "sprites" / "icons" / "check.svg", ButtonIconPixels)),
      _font(RequiredFont(_assets / "fonts" / "Dosis-ExtraBold.otf")),
      _audioDevice(mode == Mode::Window ? OpenAlDevice::Open() : nullptr),
      _engine({.seed = options.seed,
               .virtualClockStart = options.now,
               .log = Observed(Log::Printer(options.verbose), std::move(logObserver)),
               .audio = _audioDevice.get()}),
      _save(_dataFolder),
      _preferences(_dataFolder / "preferences.json"),
      _analytics(_dataFolder),
      _notifications(WriteNotificationIcons(_dataFolder, _icon), LauncherFor(mode)),
      _probe(_settings.connectivityUrl),
      _ads(_settings.consentRegion),
      _picture(options.width, options.height) {
    // The option can switch test mode on over the settings, but not off.
    if (options.testMode) _settings.isTestMode = true;
    _engine.SetAnalytics(&_analytics);
    _engine.SetScreenSize(_picture);
    if (_settings.isTestMode) {
        _testOverlay = _engine.Root()
                           .AddChild("testModeOverlay")
                           .Add<TestModeOverlay>(BuildSettingsFrom(_settings), *_font, _picture);
    }
    Log::Info("Data folder {}", _dataFolder.string());
    _focusLog =
        _engine.FocusChanged().Subscribe([](bool hasFocus) { Log::Info("Focus {}", hasFocus ? "back" : "lost"); });
    // Built last because the installer is given the whole App, so the ports must be in place
    // before it.
    _project = Loaded([&] { return std::make_unique<ProjectContextInstaller>(*this); });
    _project->Initialize();
}

App::~App() {
    // Reset here rather than left to member destruction, which would come after the next line: the
    // analytics sink stays attached while the services end.
    _project.reset();
    _engine.SetAnalytics(nullptr);  // the file goes before the engine
}

void App::SetPictureSize(glm::ivec2 pixels) {
    if (pixels == _picture) return;
    _picture = pixels;
    _engine.SetScreenSize(pixels);
    if (auto* overlay = _testOverlay.Get()) overlay->Resize(pixels);
}

Camera* App::WorldCamera() {
    Node* scene = _project ? _project->Scenes().SceneRoot() : nullptr;
    // Searching the scene tree for it every step cost a twentieth of the step; a location keeps its camera.
    if (scene != _cameraScene || !_camera) {
        _cameraScene = scene;
        _camera = scene ? scene->GetInChildren<Camera>() : nullptr;
    }
    Camera* camera = _camera.Get();
    // Set before each step as well as each frame: without a window nothing is drawn, and taps on the world
    // must still find what is under them.
    if (camera) camera->SetViewport(_picture);
    return camera;
}

void App::Step() {
    // The queue is emptied in one move first, so an event queued while these are handled waits for
    // the next step.
    auto events = std::exchange(_queued, {});
    for (const auto& event : events) {
        if (!_adCard.Take(event, _picture)) _engine.GetInput().Queue(event);
    }
    WorldCamera();
    _engine.Step();
}

void App::BuildFrame(DrawList& frame) {
    frame.Clear();
    frame.clearColor = SkyColor;
    if (auto* camera = WorldCamera()) {
        _world.Build(*_project->Scenes().SceneRoot(), *camera, frame);
        // Set again after the world is built into the frame, so the sky colour holds whatever that
        // build leaves there.
        frame.clearColor = SkyColor;
    }
    _engine.Ui().Draw(frame);
    _adCard.Draw(frame, _picture);
}

void App::Frame(double seconds) {
    _probe.Poll();
    if (auto* overlay = _testOverlay.Get(); overlay && seconds > 0) overlay->OnFrame(seconds);
}

void App::Background() {
    _probe.Poll();
    _notifications.DeliverDue(Time::UtcNow());
}
