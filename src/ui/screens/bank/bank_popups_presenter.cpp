/*
 * Connects the bank's two ad offers to the game's data. The instant-cash popup fixes its reward
 * when shown and pays it from the ad's callback. The boost popup adds an income effect one frame
 * after its ad's callback, then redraws from the effects data, which also redraws it on other
 * changes. Both start the ad from the view's WatchClicked.
 */
#include "ui/screens/bank/bank_popups_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/constants/constants.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "economy/managers/balance_managers.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/flying/flying_items_controller.h"

void InstantCashPopupPresenter::OnPresenterAwake() {
    _subscriptions += View().CloseClicked.Subscribe([this] { OnCloseClicked(); });
    _subscriptions += View().WatchClicked.Subscribe([this] { GetX10Last30SecondsIncome(); });
}

void InstantCashPopupPresenter::OnShowScreen(const std::any& extraData) {
    BaseScreenPresenter::OnShowScreen(extraData);
    // The reward is stored, not recalculated at payment, so the amount paid is the amount the
    // popup showed even if income has changed while the ad ran.
    _reward = _instantCash.CalculateReward();
    View().SetRewardAmount(_reward);
}

void InstantCashPopupPresenter::GetX10Last30SecondsIncome() {
    _s.ads.ShowRewardedAds(
        [this] {
            // The reward goes to the flying animation together with its currency and source; no
            // other call here touches the balance. It starts at the centre of the view's spawn
            // widget.
            _flying.CurrencyFlyingAnimation(CurrencyType::Dollars, EarnSource::instant_cash, _reward,
                                            View().CashSpawnPosition().GetRect().Center(), false);
            _s.actions.TrackInstantCash(_s.levels.CurrentGameLevel());
        },
        AdsPlacement::instant_cash);
}

void TemporaryBoostPopupPresenter::OnAwake() {
    _view = GetNode().Get<TemporaryBoostPopupView>();
    // No transitions: the popup shows and hides at once.
    _subscriptions += _view->CloseClicked.Subscribe([this] { OnCloseClicked(); });
    // Redraws at every opening, because the boost may have run down while the popup was hidden.
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) { ConfigureView(); });
    _subscriptions += _view->WatchClicked.Subscribe([this] { Watch(); });
    _subscriptions += _s.effects.EffectsUpdated().Subscribe([this](bool) { ConfigureView(); });
}

void TemporaryBoostPopupPresenter::ConfigureView() {
    // The lookup uses the same type and BoostValue as the effect added in Watch. If the two
    // differed, the popup would not be asking for the boost it sells.
    _view->ConfigureView(_s.effects.GetEffectInfo(EffectType::IncomeBoostByAds, BoostValue));
}

void TemporaryBoostPopupPresenter::Watch() {
    _s.ads.ShowRewardedAds(
        [this] {
            // Held in a member so that the pending call stays alive after the ad's callback
            // returns.
            _nextFrame = Time::NextFrame([this] {
                // Read once, so the analytics event and the game action name the same level.
                const GameLevelId level = _s.levels.CurrentGameLevel();
                // The effect is added before the final ConfigureView, which reads it back to show
                // the new time.
                _s.effects.AddEffect(EventId::None, {EffectPerformData(EffectType::IncomeBoostByAds, BoostValue,
                                                                       Constants::MinutesIncomeBoostForAds)});
                AnalyticsManager::SetEventWithParams(
                    AnalyticsKeys::booster_spawned,
                    {{AnalyticsKeys::location, level}, {AnalyticsKeys::type, AnalyticsKeys::income_boost}});
                _s.actions.PerformActions(level, {GameActionData{.GameActionType = TaskAction::Use,
                                                                 .LargeAmount = BigAmount(1),
                                                                 .Extra = GoodType::IncomeBoost}});
                ConfigureView();
            });
        },
        AdsPlacement::temportaty_boost);
}
