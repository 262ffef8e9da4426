/*
 * Builds screens by name: a new node goes under the default canvas, the template fills it, and the
 * presenter found there is handed to the caller within the same call.
 */
#include "ui/framework/screens/screens_installer.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "ui/framework/screens/screen_presenter.h"

ScreensInstaller::ScreensInstaller(Node& defaultCanvas, std::map<ScreenName, ScreenTemplate> templates)
    : _defaultCanvas(defaultCanvas), _localScreens(std::move(templates)) {}

void ScreensInstaller::InstantiateScreen(ScreenName name, const std::function<void(ScreenPresenter&)>& onSuccess) {
    const auto key = ToString(name);
    const auto found = _localScreens.find(name);
    // The second test catches an entry holding an empty function, which would throw when called.
    if (found == _localScreens.end() || !found->second) {
        Log::Error("Screen {} not found in ScreenInstaller", key);
        return;
    }
    Node& root = _defaultCanvas.AddChild(std::string(key));
    found->second(root);
    Log::Info("Setup {}", key);
    auto* presenter = root.Get<ScreenPresenter>();
    if (!presenter) {
        Log::Error("ScreenPresenter script not found on instantiated screen.");
        return;
    }
    // Wired before the caller gets the presenter, so a hide started from onSuccess also destroys
    // the root.
    if (presenter->ShouldDeleteAfterHide()) {
        _destroyers.Add(presenter->OnHideCallback.Subscribe([&root] { root.Destroy(); }));
    }
    onSuccess(*presenter);
}
