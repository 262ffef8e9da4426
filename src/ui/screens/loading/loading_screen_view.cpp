/*
 * Moves the loading bar without knowing the real progress. Showing starts a routine that raises a
 * target by random steps; each step runs a second routine that walks the bar to the target percent
 * by percent through short tweens. Hiding stops both and fills the bar to the end before reporting
 * back.
 */
#include "ui/screens/loading/loading_screen_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"

float LoadingScreenView::BarValue() const {
    return _widgets.loadingProgress.Value();
}

void LoadingScreenView::SetBar(float value) {
    _widgets.loadingProgress.SetValue(value, false);
    // Rounded to the nearest whole percent: 0.296 shows as 30%.
    _widgets.percentText.SetText(fmt::format("{}%", static_cast<int>(std::lround(value * 100))));
}

void LoadingScreenView::ShowLoadingScreen() {
    _loadingAnimationSpeed = 1;
    GetNode().SetActive(true);
    _isShowing.SetAndNotify(true);
    // A full bar is left from an earlier load, so it starts over; a partly filled one carries on.
    if (BarValue() >= 1) {
        SetBar(0);
        _loadingProgress = 0;
        _currentLoadingPercent = 0;
    }
    if (!_fakeLoading.IsRunning()) _fakeLoading = FakeLoading();
}

Routine LoadingScreenView::FakeLoading() {
    for (;;) {
        UpdateLoadingValue();
        co_await Routine::Seconds(_loadingAnimationSpeed);
    }
}

void LoadingScreenView::UpdateLoadingValue() {
    // Tested before the step is added: steps of 0.3 give targets of 0.3, 0.6 and 0.9, and then no
    // more.
    if (_loadingProgress >= FakeProgressCap) return;
    const float step = Engine::Current().GetRandom().Range(FakeStepMin, FakeStepMax);
    SetLoadingProgressValue(step, _loadingAnimationSpeed, {});
}

void LoadingScreenView::SetLoadingProgressValue(float progress, float animationSpeed, std::function<void()> callback) {
    if (!GetNode().IsActive()) return;
    // With zero the progress is the bar's absolute value; otherwise it is added to the target.
    if (animationSpeed == 0) {
        _progressAnimation = Tween();
        SetBar(progress);
        if (callback) callback();
        return;
    }
    _loadingProgress = std::min(_loadingProgress + progress, 1.0f);
    // A walk still under way counts as finished, so the new one starts from its target; its
    // callback is not called.
    if (_stepping.IsRunning()) {
        _stepping.Stop();
        _currentLoadingPercent = _nextLoadingPercent;
    }
    _nextLoadingPercent = std::trunc(_loadingProgress * 100);
    _stepping = SmoothLoadingIncrement(std::move(callback));
}

Routine LoadingScreenView::SmoothLoadingIncrement(std::function<void()> callback) {
    // From 0 to 30 percent each step lasts 0.95 / 30, about 0.032 seconds. The maximum avoids a
    // division by zero when nothing is left to walk.
    const double step = StepSeconds / std::max(1.0f, _nextLoadingPercent - _currentLoadingPercent);
    while (_currentLoadingPercent < _nextLoadingPercent) {
        _currentLoadingPercent += 1;
        _progressAnimation = Tween::Value<float>(BarValue(), _currentLoadingPercent / 100, step,
                                                 [this](float value) { SetBar(value); }, {.link = GetNode()});
        co_await Routine::Seconds(step);
    }
    if (callback) callback();
}

void LoadingScreenView::HideLoadingScreen(std::function<void()> callback) {
    // Both routines stop first, or they would start new tweens against the final fill.
    _fakeLoading.Stop();
    _stepping.Stop();
    _progressAnimation = Tween();
    _progressAnimation = Tween::Value<float>(BarValue(), 1, FillSeconds, [this](float value) { SetBar(value); },
                                             {.ease = Ease::Linear,
                                              .onComplete =
                                                  [this, callback = std::move(callback)] {
                                                      _isShowing.SetAndNotify(false);
                                                      if (callback) callback();
                                                  },
                                              .link = GetNode()});
}
