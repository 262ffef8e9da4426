#pragma once

#include <functional>

#include "engine/reactive/property.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "ui/framework/screens/screen_presenter.h"

class Slider;
class TextWidget;

/// The loading screen's bar, which moves by itself in whole percents while a location loads (the loading
/// itself only reports the start and the end), and fills up once the load is done.
class LoadingScreenView final : public ScreenView {
public:
    struct Widgets {
        Slider& loadingProgress;
        TextWidget& percentText;
    };
    explicit LoadingScreenView(Widgets widgets) : _widgets(widgets) {}

    static constexpr float FakeProgressCap = 0.8f;
    static constexpr float FakeStepMin = 0.25f;
    static constexpr float FakeStepMax = 0.35f;
    static constexpr double StepSeconds = 0.95;
    static constexpr double FillSeconds = 0.5;

    const Property<bool>& IsShowing() const { return _isShowing; }
    void ShowLoadingScreen();
    void HideLoadingScreen(std::function<void()> callback);
    float BarValue() const;

    void OnDestroy() override { _progressAnimation = Tween(); }

private:
    void SetLoadingProgressValue(float progress, float animationSpeed, std::function<void()> callback);
    void UpdateLoadingValue();
    void SetBar(float value);
    Routine FakeLoading();
    Routine SmoothLoadingIncrement(std::function<void()> callback);

    Widgets _widgets;
    Property<bool> _isShowing{false};
    Routine _fakeLoading;
    Routine _stepping;
    Tween _progressAnimation;
    float _loadingAnimationSpeed = 0.3f;  // the fake progress's pause, in seconds
    float _loadingProgress = 0;
    float _currentLoadingPercent = 0;
    float _nextLoadingPercent = 0;
};
