#pragma once

#include "engine/scene/node.h"
#include "ui/framework/screens/screen_presenter.h"

class CamerasDataProxy;
class TutorialDataProxy;

/// The base of popups that a tutorial can hold open: its close button does nothing while a tutorial runs,
/// and otherwise sends the camera back to where it looked before. Shows play the popup sound.
class ScreenWithTutorialPresenter : public ScreenPresenter {
public:
    ScreenWithTutorialPresenter(TutorialDataProxy& tutorial, CamerasDataProxy& cameras);

protected:
    virtual void OnShowScreen(const std::any& extraData);
    virtual void OnHideScreen() {}
    virtual void OnLostFocus() {}
    /// For the view's close button.
    void OnCloseClicked();

    TutorialDataProxy& _tutorialDataProxy;
    CamerasDataProxy& _camerasDataProxy;

private:
    Subscriptions _baseSubscriptions;
};

/// The same for popups with a typed view, which fade in over 0.5 s and out over 0.3 s.
template <class T>
class BaseScreenPresenter : public ScreenWithTutorialPresenter {
public:
    using ScreenWithTutorialPresenter::ScreenWithTutorialPresenter;

    void OnAwake() final {
        _view = GetNode().template Get<T>();
        UseFadeTransitions();
        OnPresenterAwake();
    }

protected:
    virtual void OnPresenterAwake() {}
    T& View() const { return *_view; }

private:
    T* _view = nullptr;
};
