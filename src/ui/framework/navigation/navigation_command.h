/*
 * Collects the options of one navigation request and does nothing by itself until
 * `ScreenNavigationSystem` executes it. The steps return the same object so that they can be
 * chained, and most of them only raise a flag. The order of the chain matters only where two steps
 * write the same field.
 */
#pragma once

#include <any>
#include <optional>

#include "core/constants/screen_name.h"

/// One request to the screen system, built by chained steps: `NavigationCommand().CloseAllScreens()
/// .ShowNextScreen(ScreenName::LoadingScreen).WithoutAnimation()`.
class NavigationCommand {
public:
    // Shares its target with `CloseScreen`: each clears what the other set, so the later call in a
    // chain wins.
    NavigationCommand& CloseCurrentScreen() {
        _isCloseCurrentScreen = true;
        _screenToClose.reset();
        return *this;
    }
    // The bottom screen of the stack is outside the reach of this step and of the two below it.
    NavigationCommand& CloseAllScreens() { return Set(_isCloseAllScreens); }
    NavigationCommand& CloseNonRootScreens() { return Set(_closeNonRootScreens); }
    NavigationCommand& CloseNonRootScreensAndToasts() { return Set(_closeNonRootScreensAndToasts); }
    NavigationCommand& ShowNextScreen(ScreenName screen) {
        _nextScreenName = screen;
        return *this;
    }
    NavigationCommand& WithExtraData(std::any extraData) {
        _extraData = std::move(extraData);
        return *this;
    }
    NavigationCommand& WithoutAnimation() {
        _withAnimation = false;
        return *this;
    }
    // Animation is on by default, so this is needed only to undo `WithoutAnimation`.
    NavigationCommand& WithAnimation() { return Set(_withAnimation); }
    NavigationCommand& DelayedShow() { return Set(_isDelayed); }
    NavigationCommand& CloseScreen(ScreenName screen) {
        _screenToClose = screen;
        _isCloseCurrentScreen = false;
        return *this;
    }
    // If the next screen is already on the stack, the screens above it are taken off instead of
    // showing it again.
    NavigationCommand& CanReturnToPrevious() { return Set(_canReturnToPreviousScreen); }
    NavigationCommand& CloseAfterNextScreenShown() { return Set(_closeAfterNextScreenShown); }

    /// Only read when `IsNextScreenInQueue`.
    ScreenName NextScreenName() const { return *_nextScreenName; }
    bool IsNextScreenInQueue() const { return _nextScreenName.has_value(); }
    std::optional<ScreenName> ScreenToClose() const { return _screenToClose; }
    const std::any& ExtraData() const { return _extraData; }
    bool IsWithAnimation() const { return _withAnimation; }
    bool IsDelayed() const { return _isDelayed; }
    // Lets the navigation system clear the flag when a queued command's turn comes, so that it is
    // not queued a second time.
    void SetDelayed(bool delayed) { _isDelayed = delayed; }
    bool IsCloseCurrentScreen() const { return _isCloseCurrentScreen; }
    bool IsCloseAllScreens() const { return _isCloseAllScreens; }
    bool IsCloseNonRootScreens() const { return _closeNonRootScreens; }
    bool IsCloseNonRootScreensAndToasts() const { return _closeNonRootScreensAndToasts; }
    bool CanReturnToPreviousScreen() const { return _canReturnToPreviousScreen; }
    bool ShouldCloseAfterNextScreenShown() const { return _closeAfterNextScreenShown; }

private:
    NavigationCommand& Set(bool& flag) {
        flag = true;
        return *this;
    }

    std::any _extraData;
    bool _withAnimation = true;
    bool _isDelayed = false;
    bool _isCloseCurrentScreen = false;
    bool _isCloseAllScreens = false;
    bool _closeNonRootScreens = false;
    bool _closeNonRootScreensAndToasts = false;
    std::optional<ScreenName> _nextScreenName;
    std::optional<ScreenName> _screenToClose;
    bool _canReturnToPreviousScreen = false;
    bool _closeAfterNextScreenShown = false;
};
