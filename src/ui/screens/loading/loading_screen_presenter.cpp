/*
 * Follows a loading progress and closes the screen once it reaches 1: the bar fills first, then
 * the screen closes, then the caller's finish callback runs.
 */
#include "ui/screens/loading/loading_screen_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "engine/scene/node.h"
#include "ui/screens/loading/loading_screen_view.h"
#include "ui/screens/loading/loading_screen_view_info.h"

void LoadingScreenPresenter::OnAwake() {
    _view = GetNode().Get<LoadingScreenView>();
    UseFadeTransitions();
    _subscriptions.Add(OnShowCallback.Subscribe([this](const std::any& extraData) { OnShow(extraData); }));
}

void LoadingScreenPresenter::OnShow(const std::any& extraData) {
    // Null when the extra data holds another type; the show is then ignored.
    const auto* info = std::any_cast<LoadingScreenViewInfo>(&extraData);
    if (!info || !info->LoadingProgress) return;
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::load_screen_initialized);
    _view->ShowLoadingScreen();
    _loaderAction = Subscription();
    auto done = std::make_shared<bool>(false);  // the progress may stand at 1 already when followed
    _loaderAction = info->LoadingProgress->Subscribe([this, done, finished = info->LoadingFinished](float progress) {
        if (progress < 1 || *done) return;
        *done = true;
        _loaderAction = Subscription();
        _view->HideLoadingScreen([this, finished] {
            CloseScreen();
            if (finished) finished();
        });
    });
    // When Subscribe reports a finished progress at once, its result is assigned after the
    // callback's own reset, so it is dropped here.
    if (*done) _loaderAction = Subscription();
}
