/*
 * Carries out the answer to the rate-us question. Each showing is reported and sounded; each
 * answer is reported and closes the popup, and a yes first opens the rating page and records the
 * action.
 */
#include "ui/screens/rate_us/rate_us_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/links.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "engine/scene/node.h"
#include "ui/screens/rate_us/rate_us_popup_view.h"

void RateUsPopupPresenter::OnAwake() {
    // The view is dereferenced at once, so it must already be on this node.
    auto& view = *GetNode().Get<RateUsPopupView>();
    UseFadeTransitions();
    _subscriptions += view.ClickedYes.Subscribe([this] { AnsweredRateUs(true); });
    _subscriptions += view.ClickedNo.Subscribe([this] { AnsweredRateUs(false); });
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) {
        AnalyticsManager::SetEventWithParams(AnalyticsKeys::rateus_opened);
        SoundsManager::PlaySound(AudioKey::Popup, 1);
    });
}

void RateUsPopupPresenter::AnsweredRateUs(bool yesClicked) {
    // Reported before the branch, so a no is counted as well as a yes.
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::rateus_result,
                                         {{AnalyticsKeys::value, yesClicked ? AnalyticsKeys::yes : AnalyticsKeys::no}});
    if (yesClicked) {
        RateApp(_urlOpener, _settings);
        _gameActions.CompleteAction(GameActionId::PositiveRateUsAnswered);
    }
    CloseScreen();
}
