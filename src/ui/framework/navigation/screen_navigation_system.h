#pragma once

#include <deque>
#include <map>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/reactive/subject.h"
#include "ui/framework/navigation/screen_navigation.h"
#include "ui/framework/screens/screen_presenter.h"

class ScreensInstaller;

/// Opens and closes every screen and popup. It keeps the navigation stack (the open screens, bottom first),
/// creates a screen from its template the first time it is asked for, lays the stack's draw orders, moves
/// focus and starts the transitions. Everything goes through `ExecuteNavigationCommand`. Screens it has
/// created live for the whole run, unless their template asks to be destroyed after hiding.
///
/// Events raised on the way run their handlers at once; a handler may execute another command, which runs
/// nested in this one, so every step reads the stack afresh.
class ScreenNavigationSystem final : public IScreenNavigation {
public:
    explicit ScreenNavigationSystem(ScreensInstaller& screensInstaller);

    void ExecuteNavigationCommand(NavigationCommand command) override;
    std::vector<ScreenName> NavigationStack() const override;

    /// Raised for every created screen that is about to be shown.
    const Subject<ScreenName>& ScreenShowing() const { return _screenShowing; }
    /// Some stacked screen is neither on the root nor on the toasts layer: the camera keeps still.
    bool IsSomeScreenActiveNow() const;
    bool IsScreenActive(ScreenName name) const;
    template <class T>
    bool IsScreenActive() const {
        for (ScreenPresenter* screen : _navigationStack) {
            if (dynamic_cast<T*>(screen)) return true;
        }
        return false;
    }
    /// The created screen of that name, or null.
    ScreenPresenter* FindScreen(ScreenName name) const;

private:
    bool IsOnStack(const ScreenPresenter& screen) const;
    ScreenPresenter* Top() const { return _navigationStack.empty() ? nullptr : _navigationStack.back(); }
    void PreparePreviousScreens(const NavigationCommand& command);
    void Close(ScreenPresenter& screen, bool nextScreenInQueue, bool withAnim);
    void RemoveScreenFromStack(ScreenPresenter& screen, bool nextScreenInQueue);
    void ForceCloseCurrentScreen();
    void CloseNonRootScreens(bool skipToasts);
    void Show(const NavigationCommand& command);
    void AddScreen(ScreenName name, ScreenPresenter& screen);
    bool ReturnToPreviousScreenInStack(ScreenName name);
    void OnShowAnimationEnded();

    std::vector<ScreenPresenter*> _navigationStack;
    std::map<ScreenName, ScreenPresenter*> _availableScreens;
    std::deque<NavigationCommand> _delayedCommands;
    std::deque<NavigationCommand> _waitingCommands;
    ScreenPresenter* _currentShowAnimatedScreen = nullptr;
    std::optional<ScreenName> _screenUnderProcessing;
    ScreensInstaller& _screensInstaller;
    Subject<ScreenName> _screenShowing;
    std::map<ScreenPresenter*, Subscription> _pendingActivations;  // one-shot handlers of the stack's preparation
    Subscriptions _registrations;                                  // last, so that it ends first
};
