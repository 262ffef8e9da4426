/*
 * Runs navigation commands against a stack of open screens. A delayed command may be queued;
 * otherwise its closing steps run first and its next screen is shown last. A screen that does not
 * exist yet is created on the way, and the command is then executed again with the screen in
 * place. Each removal through `RemoveScreenFromStack` either starts one queued command or can hand
 * focus to the new top.
 */
#include "ui/framework/navigation/screen_navigation_system.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "ui/framework/screens/screens_installer.h"

ScreenNavigationSystem::ScreenNavigationSystem(ScreensInstaller& screensInstaller)
    : _screensInstaller(screensInstaller) {}

std::vector<ScreenName> ScreenNavigationSystem::NavigationStack() const {
    std::vector<ScreenName> names;
    for (ScreenPresenter* screen : _navigationStack) {
        // The stack holds only pointers, so names are found by searching the registry. A screen
        // that is no longer registered is left out.
        for (const auto& [name, created] : _availableScreens) {
            if (created == screen) names.push_back(name);
        }
    }
    return names;
}

bool ScreenNavigationSystem::IsOnStack(const ScreenPresenter& screen) const {
    return std::find(_navigationStack.begin(), _navigationStack.end(), &screen) != _navigationStack.end();
}

ScreenPresenter* ScreenNavigationSystem::FindScreen(ScreenName name) const {
    const auto found = _availableScreens.find(name);
    return found == _availableScreens.end() ? nullptr : found->second;
}

bool ScreenNavigationSystem::IsSomeScreenActiveNow() const {
    return std::any_of(_navigationStack.begin(), _navigationStack.end(), [](ScreenPresenter* screen) {
        const auto layer = screen->OrderLayer();
        return layer != UIOrderLayer::Root && layer != UIOrderLayer::Toasts;
    });
}

bool ScreenNavigationSystem::IsScreenActive(ScreenName name) const {
    const ScreenPresenter* screen = FindScreen(name);
    return screen && IsOnStack(*screen);
}

void ScreenNavigationSystem::ExecuteNavigationCommand(NavigationCommand command) {
    // A delayed command waits while a screen is open or a show animation runs. With neither, it is
    // executed at once.
    if (command.IsDelayed() && (_currentShowAnimatedScreen || !_navigationStack.empty())) {
        _delayedCommands.push_back(std::move(command));
        return;
    }
    if (!_navigationStack.empty()) {
        // Runs before the closing steps because it works on the screen that is on top now.
        if (command.IsNextScreenInQueue()) PreparePreviousScreens(command);
        // Tells `Close` that another screen follows, so the one uncovered in between does not
        // receive focus for a moment.
        const bool next = command.IsNextScreenInQueue();
        if (command.IsCloseCurrentScreen() && Top()) Close(*Top(), next, true);
        if (const auto toClose = command.ScreenToClose()) {
            if (ScreenPresenter* screen = FindScreen(*toClose)) Close(*screen, next, true);
        }
        if (command.IsCloseAllScreens()) {
            Log::Info("Force close all screens");
            // The count is taken up front because each call shrinks the stack. A stack of 4 gets 3
            // calls, which stops short of the bottom screen.
            const std::size_t count = _navigationStack.size();
            for (std::size_t i = 1; i < count; ++i) ForceCloseCurrentScreen();
        }
        if (command.IsCloseNonRootScreens()) CloseNonRootScreens(true);
        if (command.IsCloseNonRootScreensAndToasts()) CloseNonRootScreens(false);
    }
    if (!command.IsNextScreenInQueue()) return;
    if (command.CanReturnToPreviousScreen() && ReturnToPreviousScreenInStack(command.NextScreenName())) return;
    Show(command);
}

// Needs a non-empty stack, since `Top()` is used unchecked. It does nothing for a screen not yet
// created; `Show` executes the command again after creating it, and this then runs in full.
void ScreenNavigationSystem::PreparePreviousScreens(const NavigationCommand& command) {
    ScreenPresenter* next = FindScreen(command.NextScreenName());
    if (!next) return;
    ScreenPresenter* previousTop = Top();
    const auto previousLayer = previousTop->OrderLayer();
    if (next->OrderLayer() != UIOrderLayer::Toasts && previousLayer != UIOrderLayer::Root &&
        previousLayer != UIOrderLayer::Toasts) {
        previousTop->LostFocus();
    }
    const int count = static_cast<int>(_navigationStack.size());
    // Numbers follow stack positions from the bottom: with three open screens they get 1, 2 and 3,
    // and the next one gets 4.
    for (int i = 0; i < count; ++i) _navigationStack[i]->LayUnderScreen(i + 1);
    next->LayUnderScreen(count + 1);
    // A screen that is already on top must not subscribe here, or it could close itself on
    // activation.
    if (previousTop == next) return;
    // Copied out because the handler can run after `command` is gone.
    const bool closePrevious = command.ShouldCloseAfterNextScreenShown();
    _pendingActivations[next] = next->OnScreenActivated.Subscribe([this, next, previousTop, closePrevious] {
        if (closePrevious) Close(*previousTop, false, true);
        _pendingActivations.erase(next);  // the handler detaches itself; its token ends here
    });
}

void ScreenNavigationSystem::Close(ScreenPresenter& screen, bool nextScreenInQueue, bool withAnim) {
    // A repeated close ends here, since the first one took the screen off the stack before its
    // animation finished.
    if (!IsOnStack(screen)) return;
    // The screen leaves the stack before it hides, so focus or a queued command moves on while the
    // hide animation still plays.
    if (screen.ShouldPutInNavStack()) RemoveScreenFromStack(screen, nextScreenInQueue);
    if (screen.OnHideTransitionAnimation() && withAnim) {
        screen.PerformHideAnimation([&screen] {
            // The screen is still used after this event, so the handlers must leave it alive.
            screen.OnHideCallback.Publish();
            screen.DeactivateScreen();
        });
        return;
    }
    screen.OnHideCallback.Publish();
    screen.DeactivateScreen();
}

void ScreenNavigationSystem::RemoveScreenFromStack(ScreenPresenter& screen, bool nextScreenInQueue) {
    if (_navigationStack.empty() || !screen.ShouldPutInNavStack() || !IsOnStack(screen)) return;
    std::erase(_navigationStack, &screen);
    screen.LostFocus();
    // A queued command takes precedence over returning focus. Each removal starts just one, oldest
    // first.
    if (!_delayedCommands.empty()) {
        NavigationCommand delayed = std::move(_delayedCommands.front());
        _delayedCommands.pop_front();
        // `Show` may pass the command back to `ExecuteNavigationCommand`, where a flag still set
        // could queue it again.
        delayed.SetDelayed(false);
        Show(delayed);
    } else if (!_navigationStack.empty() && !nextScreenInQueue) {
        Top()->GotFocus();
    }
    Log::Info("Screen REMOVED from stack {}", screen.GetNode().Name());
    if (!_navigationStack.empty()) Log::Info("After close now screen name: {}", Top()->GetNode().Name());
}

void ScreenNavigationSystem::ForceCloseCurrentScreen() {
    ScreenPresenter* top = Top();
    if (!top) return;
    // Both transitions are stopped because the screen goes away at once, without waiting for a
    // hide animation.
    if (auto* hide = top->OnHideTransitionAnimation()) hide->KillAnim();
    if (auto* show = top->OnShowTransitionAnimation()) show->KillAnim();
    top->OnHideCallback.Publish();
    top->DeactivateScreen();
    RemoveScreenFromStack(*top, false);
}

// Walks from the top down to index 1. With root, popup and toast on the stack, `skipToasts` leaves
// root and toast.
void ScreenNavigationSystem::CloseNonRootScreens(bool skipToasts) {
    const int count = static_cast<int>(_navigationStack.size());
    for (int i = count - 1; i >= 1; --i) {
        // Handlers or a queued command may have shortened the stack since the count was taken.
        if (i >= static_cast<int>(_navigationStack.size())) continue;
        ScreenPresenter* screen = _navigationStack[i];
        if (skipToasts && screen->OrderLayer() == UIOrderLayer::Toasts) continue;
        if (auto* hide = screen->OnHideTransitionAnimation()) hide->KillAnim();
        if (auto* show = screen->OnShowTransitionAnimation()) show->KillAnim();
        screen->OnHideCallback.Publish();
        screen->DeactivateScreen();
        RemoveScreenFromStack(*screen, false);
    }
}

void ScreenNavigationSystem::Show(const NavigationCommand& command) {
    const ScreenName name = command.NextScreenName();
    Log::Info("Try to show screen {}", ToString(name));
    // A request for a screen that is being created at this moment is dropped, which prevents a
    // second instance.
    if (_screenUnderProcessing == name) return;
    ScreenPresenter* screen = FindScreen(name);
    if (!screen) {
        Log::Info("Screen {} has not loaded yet. Try to load.", ToString(name));
        _screenUnderProcessing = name;
        bool created = false;
        // The callback refers to locals of this call, so `InstantiateScreen` has to run it before
        // returning.
        _screensInstaller.InstantiateScreen(name, [&](ScreenPresenter& made) {
            _screenUnderProcessing.reset();
            AddScreen(name, made);
            created = true;
        });
        // Goes through the full entry point because `PreparePreviousScreens` had to skip the
        // screen while it did not exist.
        if (created) ExecuteNavigationCommand(command);
        return;
    }
    if (screen->IsRootScreen()) {
        Log::Info("Root screen shown. Close all screens");
        for (int i = static_cast<int>(_navigationStack.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(_navigationStack.size())) continue;
            if (_navigationStack[i] != screen) Close(*_navigationStack[i], false, true);
        }
    }
    // A stacked screen is not added twice and keeps its position, but it is still shown again
    // below.
    if (IsOnStack(*screen)) {
        Log::Warning("Can not add screen {} to stack because they already in", ToString(name));
    } else if (screen->ShouldPutInNavStack()) {
        _navigationStack.push_back(screen);
        Log::Info("Screen ADDED to stack {}", ToString(name));
    }
    _screenShowing.Publish(name);
    if (command.IsWithAnimation() && screen->OnShowTransitionAnimation()) {
        // Set before the animation starts because its end callback clears it. Set afterwards, it
        // would stay behind if the animation ended at once.
        _currentShowAnimatedScreen = screen;
        screen->PerformShowAnimationWhenReady([this] { OnShowAnimationEnded(); });
        // Published here for the animated path only; `ShowOnPosition` publishes it itself.
        screen->OnShowCallback.Publish(command.ExtraData());
    } else {
        screen->ShowOnPosition(command.ExtraData());
    }
}

void ScreenNavigationSystem::OnShowAnimationEnded() {
    _currentShowAnimatedScreen = nullptr;
    if (_waitingCommands.empty()) return;
    NavigationCommand waiting = std::move(_waitingCommands.front());
    _waitingCommands.pop_front();
    ExecuteNavigationCommand(std::move(waiting));
}

void ScreenNavigationSystem::AddScreen(ScreenName name, ScreenPresenter& screen) {
    _availableScreens[name] = &screen;
    screen.SetScreenVisible(false);
    screen.SetCloseAction([this, &screen] { Close(screen, false, true); });
    // Such a screen is forgotten when it hides, so the registry keeps no pointer to it and the
    // next request creates a new one.
    if (screen.ShouldDeleteAfterHide()) {
        _registrations.Add(screen.OnHideCallback.Subscribe([this, name, &screen] {
            _pendingActivations.erase(&screen);
            _availableScreens.erase(name);
        }));
    }
}

bool ScreenNavigationSystem::ReturnToPreviousScreenInStack(ScreenName name) {
    ScreenPresenter* screen = FindScreen(name);
    if (!screen || !IsOnStack(*screen)) return false;
    // Pops directly instead of using `RemoveScreenFromStack`, so no queued command starts and no
    // screen in between gets focus. The check above ensures that the loop has a screen to stop at.
    while (Top() != screen) {
        ScreenPresenter* top = Top();
        top->OnHideCallback.Publish();
        top->DeactivateScreen();
        _navigationStack.pop_back();
    }
    screen->GotFocus();
    return true;
}
