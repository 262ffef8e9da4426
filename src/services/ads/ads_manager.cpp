/*
 * Turns the ad network's reports into reloads, callbacks, analytics and the subjects other code
 * listens to. `Initialize` starts the network, and the report handlers are attached once it says
 * it is up. A show request stores the callback and the placement, which later reports pick up; the
 * placement is one field shared by both formats, so it belongs to the latest show. Failed loads
 * come back through `RetryLater`, with a separate attempt counter for each format.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/utils/connectivity.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

AdsManager::AdsManager(AdsNetwork& network, AdsConfiguration configuration, ConnectivityProbe& connectivity,
                       GameActionsListenerDataProxy& gameActionsListenerDataProxy, LevelsDataProxy& levelsDataProxy,
                       const Subject<>& applicationQuit)
    : _network(network),
      _configuration(std::move(configuration)),
      _connectivity(connectivity),
      _gameActionsListenerDataProxy(gameActionsListenerDataProxy),
      _levelsDataProxy(levelsDataProxy),
      _applicationQuit(applicationQuit) {}

void AdsManager::Initialize() {
    // A second call would attach the handlers twice and so double each report. The flag stays set
    // after `Dispose`, so a disposed manager does not start again.
    if (_started) return;
    _started = true;
    // Attached before the start, so that the report of a network that comes up at once is not
    // missed.
    _networkHandlers += _network.initialized.Subscribe([this] { OnSdkInitialized(); });
    _network.Start(_configuration.sdkKey);
    _rewardedAdUnitId = _configuration.rewardedAdUnitId;
    _interstitialAdUnitId = _configuration.interstitialAdUnitId;
    _compositeDisposable += _applicationQuit.Subscribe([this] {
        if (_isRewardedPlaying) SendAnalyticsEvent(AdsType::Rewarded, _adsPlacement, AdsResult::Canceled);
    });
}

void AdsManager::Dispose() {
    // Pending retries call back into this object, so they have to end with it.
    _compositeDisposable.Clear();
    _networkHandlers.Clear();
}

void AdsManager::OnSdkInitialized() {
    Log::Info("Ads: the network is initialised");
    _network.SetVerboseLogging(false);
    // Handlers come before the first load, so that its result is heard. Only the rewarded format
    // is loaded here; an interstitial is first loaded when one is asked for.
    SubscribeRewarded();
    SubscribeInterstitial();
    LoadRewarded();
}

void AdsManager::SubscribeRewarded() {
    auto& reports = _network.rewarded;
    // A success ends the series of failures, so the next failure starts again from the shortest
    // wait.
    _networkHandlers += reports.loaded.Subscribe([this] { _rewardedRetryAttempt = 0; });
    _networkHandlers += reports.loadFailed.Subscribe([this](const std::string&) {
        _isRewardedPlaying = false;
        RetryLater(++_rewardedRetryAttempt, [this] { LoadRewarded(); });
    });
    // A failed display loads again at once, without the growing wait that failed loads get.
    _networkHandlers += reports.displayFailed.Subscribe([this](const std::string&) {
        _isRewardedPlaying = false;
        LoadRewarded();
    });
    _networkHandlers += reports.displayed.Subscribe([this] { _isRewardedPlaying = true; });
    _networkHandlers +=
        reports.clicked.Subscribe([this] { SendAnalyticsEvent(AdsType::Rewarded, _adsPlacement, AdsResult::Clicked); });
    // Closing the ad grants nothing by itself; the callback belongs to the reward report. Both
    // reports clear the flag, load again and publish the start of the interstitial timer, so its
    // listeners can hear two starts for one rewarded show.
    _networkHandlers += reports.hidden.Subscribe([this] {
        _isRewardedPlaying = false;
        LoadRewarded();
        _onInterstitialStartTimer.Publish();
    });
    _networkHandlers += reports.rewardReceived.Subscribe([this] {
        _isRewardedPlaying = false;
        // Sent before the callback, which may itself request another show and overwrite
        // `_adsPlacement`. It also means the watched ad is already counted for the tasks when the
        // requester is called.
        SendAnalyticsEvent(AdsType::Rewarded, _adsPlacement, AdsResult::Watched);
        // Taken out before it runs, so that a second reward for the same show finds nothing to call.
        if (auto onShowed = std::exchange(_onSuccessRewardedShowed, nullptr)) onShowed();
        LoadRewarded();
        _receivedRewardedAdReward.Publish();
        _onInterstitialStartTimer.Publish();
    });
    _networkHandlers += reports.revenuePaid.Subscribe([this](const AdInfo& info) { _adRevenuePaid.Publish(info); });
}

void AdsManager::SubscribeInterstitial() {
    auto& reports = _network.interstitial;
    _networkHandlers += reports.loaded.Subscribe([this] { _interstitialsRetryAttempt = 0; });
    // Loading begins while the ad is still on screen, and is requested again once it is hidden.
    _networkHandlers += reports.displayed.Subscribe([this] { LoadInterstitial(); });
    _networkHandlers += reports.clicked.Subscribe(
        [this] { SendAnalyticsEvent(AdsType::Interstitial, _adsPlacement, AdsResult::Clicked); });
    // This format has no reward report here, so being hidden is what counts as watched and what
    // releases the callback.
    _networkHandlers += reports.hidden.Subscribe([this] {
        SendAnalyticsEvent(AdsType::Interstitial, _adsPlacement, AdsResult::Watched);
        if (auto onShowed = std::exchange(_onSuccessInterstitialShowed, nullptr)) onShowed();
        LoadInterstitial();
    });
    _networkHandlers += reports.loadFailed.Subscribe(
        [this](const std::string&) { RetryLater(++_interstitialsRetryAttempt, [this] { LoadInterstitial(); }); });
    _networkHandlers += reports.displayFailed.Subscribe([this](const std::string&) { LoadInterstitial(); });
    _networkHandlers += reports.revenuePaid.Subscribe([this](const AdInfo& info) { _adRevenuePaid.Publish(info); });
}

void AdsManager::LoadRewarded() {
    _network.Load(AdFormat::Rewarded, _rewardedAdUnitId);
}

void AdsManager::LoadInterstitial() {
    _network.Load(AdFormat::Interstitial, _interstitialAdUnitId);
}

void AdsManager::RetryLater(int attempt, std::function<void()> load) {
    // The cap also keeps the shift valid: attempt 40 shifts by 6 and waits 64 seconds, whereas
    // shifting a 32-bit int by 40 would be undefined.
    const double seconds = 1 << std::min(MaxRetryExponent, attempt);
    _compositeDisposable += Time::After(seconds, std::move(load));
}

bool AdsManager::IsRewardedAdReady() const {
    return _network.IsReady(AdFormat::Rewarded, _rewardedAdUnitId);
}

void AdsManager::ShowRewardedAds(std::function<void()> onShowed, AdsPlacement adsPlacement) {
    if (!IsRewardedAdReady()) {
        Log::Info("rewardedStatus : Ad not ready");
        LoadRewarded();
        return;
    }
    // Published only past the readiness check, so a refused request does not stop the interstitial
    // timer.
    _onInterstitialStopTimer.Publish();
    _network.Show(AdFormat::Rewarded, _rewardedAdUnitId);
    _onSuccessRewardedShowed = std::move(onShowed);
    _adsPlacement = adsPlacement;
}

void AdsManager::ShowInterstitial(std::function<void()> onShowed, AdsPlacement adsPlacement) {
    // When no ad is ready, the request is dropped rather than queued: the load prepares a later
    // one, and `onShowed` is not kept.
    if (!_network.IsReady(AdFormat::Interstitial, _interstitialAdUnitId)) {
        Log::Info("interstitialStatus : Ad not ready");
        LoadInterstitial();
        return;
    }
    _network.Show(AdFormat::Interstitial, _interstitialAdUnitId);
    _onSuccessInterstitialShowed = std::move(onShowed);
    _adsPlacement = adsPlacement;
}

void AdsManager::SendAnalyticsEvent(AdsType type, AdsPlacement placement, AdsResult result) {
    // Only an ad watched to the end counts for the tasks; a click or a cancel is no watched ad.
    if (result == AdsResult::Watched) {
        // The level is read once, so the action is booked on the same level that it names as
        // current.
        const auto level = _levelsDataProxy.CurrentGameLevel();
        _gameActionsListenerDataProxy.PerformActions(level,
                                                     {GameActionData{.GameActionType = TaskAction::WatchRewardedInTotal,
                                                                     .LargeAmount = BigAmount(1),
                                                                     .Track = false,
                                                                     .CurrentGameLevel = level}});
    }
    std::vector<AnalyticsPair> parameters{{AnalyticsKeys::ad_type, type}};
    // An ad without a placement omits the parameter altogether instead of sending a placeholder
    // value.
    if (placement != AdsPlacement::without_placement) parameters.push_back({AnalyticsKeys::placement, placement});
    parameters.push_back({AnalyticsKeys::result, result});
    // The connection is checked when the event is sent, so it describes the moment of the outcome
    // and not the moment the ad was requested.
    parameters.push_back({AnalyticsKeys::connection, HasInternetConnection(_connectivity) ? "1" : "0"});
    AnalyticsManager::SetEventWithParams(ToString(AnalyticsKeys::video_ads_watch), parameters);
}
