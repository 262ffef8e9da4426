#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/house_ad_card.h"
#include "app/installers/project_context_installer.h"
#include "app/program_options.h"
#include "app/test_mode_overlay.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/render/frame_builder.h"
#include "platform/ads/house_ads.h"
#include "platform/analytics/analytics_file.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/image_files.h"
#include "platform/audio/openal_device.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_save.h"
#include "platform/files/preferences_file.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/web/curl_probe.h"
#include "platform/web/sdl_url_opener.h"

/// The game cannot start. The message is one line naming the problem and the remedy.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The running program without its window: the engine and the real ports under it. The game loop drives it
/// with a window, `playtest` and the play tests without one.
class App {
public:
    enum class Mode {
        Window,    // sound on the sound card, notifications on the desktop
        Headless,  // silent; notifications are logged instead of shown
    };

    /// Boots the game. Throws `StartError` when the data folder is taken or unusable, or an asset is missing
    /// or malformed. `logObserver`, if given, also sees every line of the log.
    App(const ProgramOptions& options, Mode mode, Log::Sink logObserver = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& GetEngine() { return _engine; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    const std::filesystem::path& AssetsFolder() const { return _assets; }

    const Settings& GetSettings() const { return _settings; }
    /// The game's icon, for the window.
    const Image& Icon() const { return _icon; }
    /// The game's one font, whose atlas every text shares.
    Font& GetFont() { return *_font; }
    Localization& Texts() { return _texts; }
    SaveFile& Save() { return _save; }
    KeyValueStore& Preferences() { return _preferences; }
    AnalyticsSink& Analytics() { return _analytics; }
    Notifications& GetNotifications() { return _notifications; }
    UrlOpener& Urls() { return _urls; }
    ConnectivityProbe& Connectivity() { return _probe; }
    HouseAds& Ads() { return _ads; }
    HouseAdCard& AdCard() { return _adCard; }
    /// The game's run-wide services.
    ProjectContextInstaller& Project() { return *_project; }

    /// The picture's size in pixels, which touches and the overlay are measured in.
    glm::ivec2 PictureSize() const { return _picture; }
    void SetPictureSize(glm::ivec2 pixels);
    /// The test build's overlay; null in other builds.
    const TestModeOverlay* TestOverlay() { return _testOverlay.Get(); }

    /// Fills the frame that the window or a screenshot draws, at the picture's size: the sky, the interface,
    /// and over them what the program shows itself, such as the house ad's card.
    void BuildFrame(DrawList& frame);

    /// Queues a raw event for the next step: for the house ad's card while it shows, else for the engine's input.
    void Queue(InputEvent event) { _queued.push_back(std::move(event)); }

    /// One fixed step: the queued input, then the engine's step.
    void Step();
    /// Once a drawn frame of `seconds`, between steps: lets the connectivity probe move on and the test
    /// overlay count the frame rate. The first frame after a start or a return has no length: 0.
    void Frame(double seconds);
    /// While the game waits without focus: shows the notifications that are due.
    void Background();

private:
    /// The open location's camera, told the picture's size; none between locations.
    Camera* WorldCamera();

    std::filesystem::path _dataFolder;
    DataFolderLock _lock;
    std::filesystem::path _assets;
    Settings _settings;
    TextTable _texts;
    Image _icon;
    Image _closeIcon;
    Image _checkIcon;
    std::unique_ptr<Font> _font;
    std::unique_ptr<OpenAlDevice> _audioDevice;
    Engine _engine;
    FileSave _save;
    PreferencesFile _preferences;
    AnalyticsFile _analytics;
    DesktopNotifications _notifications;
    SdlUrlOpener _urls;
    CurlProbe _probe;
    HouseAds _ads;
    HouseAdCard _adCard{_ads, {_icon, _closeIcon, _checkIcon, *_font, _texts}};
    glm::ivec2 _picture;
    FrameBuilder _world;           // the open location, drawn under the interface
    Node* _cameraScene = nullptr;  // the scene root that `_camera` was found in
    Handle<Camera> _camera;
    Handle<TestModeOverlay> _testOverlay;  // test builds only; in the engine's tree
    Subscription _focusLog;
    std::vector<InputEvent> _queued;
    std::unique_ptr<ProjectContextInstaller> _project;  // last: the game ends before the ports under it
};
