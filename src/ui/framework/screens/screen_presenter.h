#pragma once

#include <any>
#include <functional>
#include <memory>

#include "core/catalogues/audio_key.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "ui/framework/navigation/ui_order_layer.h"
#include "ui/framework/screens/screen_transition.h"

class Canvas;
class VisibilityGroup;

/// The visual half of a screen: widgets in, events out. Sits on the screen's root node beside its presenter.
class ScreenView : public Component {
public:
    bool shouldPutInNavStack = true;
    bool shouldDeleteAfterHide = false;

    bool ShouldPutInNavStack() const { return shouldPutInNavStack; }
    bool ShouldDeleteAfterHide() const { return shouldDeleteAfterHide; }
    /// The visibility group of the whole screen, on the same node unless a subclass sets another.
    VisibilityGroup& CanvasGroup();
    void SetCanvasGroup(VisibilityGroup& group) { _canvasGroup = &group; }

private:
    VisibilityGroup* _canvasGroup = nullptr;
};

/// Gives a screen's canvas its draw order: the layer times `LayerShift`, plus the screen's place on the
/// navigation stack, or a fixed shift while it fades in or out, so that a moving screen draws above the
/// screens of its layer at rest.
class UILayerConfigurator : public Component {
public:
    static constexpr int LayerShift = 100;
    static constexpr int HideAnimScreenShift = 25;
    static constexpr int ShowAnimScreenShift = 30;

    explicit UILayerConfigurator(UIOrderLayer layer) : layer(layer) {}

    const UIOrderLayer layer;

    UIOrderLayer OrderLayer() const { return layer; }
    int DefaultOrder() const { return static_cast<int>(layer) * LayerShift; }
    int CurrentOrder() const { return _nowLayerNum; }
    /// The order the canvas draws at right now.
    int AppliedOrder() const;

    void BackToDefaultOrder() { SetOrder(_nowLayerNum); }
    void SetShowAnimatingOrder() { SetOrder(DefaultOrder() + ShowAnimScreenShift); }
    void SetHideAnimatingOrder() { SetOrder(DefaultOrder() + HideAnimScreenShift); }
    void SetDefaultLayer(int shift) {
        _nowLayerNum = DefaultOrder() + shift;
        BackToDefaultOrder();
    }

    void OnAwake() override;

private:
    void SetOrder(int order);
    Canvas& GetCanvas();

    Canvas* _canvas = nullptr;
    int _nowLayerNum = 0;
};

/// The rules of a screen. The navigation system drives it through the operations below and the presenter's
/// subclass reacts to the five events; a presenter closes its screen with `CloseScreen`. A screen's root node
/// carries the presenter, the view, the layer configurator, a canvas and a visibility group.
class ScreenPresenter : public Component {
public:
    Subject<std::any> OnShowCallback;
    Subject<> OnGotFocusCallback;
    Subject<> OnLostFocusCallback;
    Subject<> OnScreenActivated;
    Subject<> OnHideCallback;

    IScreenTransitionAnimation* OnShowTransitionAnimation() const { return _showTransition.get(); }
    IScreenTransitionAnimation* OnHideTransitionAnimation() const { return _hideTransition.get(); }

    ScreenView& GetScreenView();
    UILayerConfigurator& GetUILayerConfigurator();
    VisibilityGroup& CanvasGroup() { return GetScreenView().CanvasGroup(); }
    bool ShouldPutInNavStack() { return GetScreenView().ShouldPutInNavStack(); }
    bool ShouldDeleteAfterHide() { return GetScreenView().ShouldDeleteAfterHide(); }
    UIOrderLayer OrderLayer() { return GetUILayerConfigurator().OrderLayer(); }
    bool IsRootScreen() { return OrderLayer() == UIOrderLayer::Root; }
    bool IsFocused() const { return _isFocused; }

    void SetScreenVisible(bool visible);
    void ActivateScreen();
    void DeactivateScreen();
    void GotFocus();
    void LostFocus();
    void PerformShowAnimationWhenReady(std::function<void()> callback);
    void ShowOnPosition(const std::any& extraData);
    void PerformHideAnimation(std::function<void()> callback);
    void LayUnderScreen(int shift) { GetUILayerConfigurator().SetDefaultLayer(shift); }
    void CloseScreen();
    void PrepareScreen() { SetScreenVisible(false); }
    void MoveToInitialPosition();
    void InvokeShowWith(const std::any& extraData) { OnShowCallback.Publish(extraData); }
    void SetCloseAction(std::function<void()> action) { _onCloseAction = std::move(action); }

protected:
    /// The usual pair: a fade in over 0.5 s and out over 0.3 s.
    void UseFadeTransitions(double showSeconds = 0.5, double hideSeconds = 0.3);
    void SetTransitions(std::unique_ptr<IScreenTransitionAnimation> show,
                        std::unique_ptr<IScreenTransitionAnimation> hide) {
        _showTransition = std::move(show);
        _hideTransition = std::move(hide);
    }

private:
    std::function<void()> _onCloseAction;
    std::unique_ptr<IScreenTransitionAnimation> _showTransition;
    std::unique_ptr<IScreenTransitionAnimation> _hideTransition;
    UILayerConfigurator* _uiLayerConfigurator = nullptr;
    ScreenView* _screenView = nullptr;
    bool _isFocused = false;
};
