#pragma once

#include <functional>
#include <string>

#include "core/analytics/analytics_keys.h"
#include "engine/ports/ads_network.h"
#include "engine/ports/connectivity_probe.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "services/ads/ads_types.h"
#include "services/ads/rewarded_ads.h"

class GameActionsListenerDataProxy;
class LevelsDataProxy;

/// Where the ads network is reached: the build's key and ad units (`assets/settings.json`). The key is a
/// secret of the build: it goes to the network and nowhere else.
struct AdsConfiguration {
    std::string sdkKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;  // empty: the game shows no interstitials
};

/// Keeps one rewarded ad loaded, shows it on request and calls the requester back only when the reward was
/// granted. Failed loads are retried after 2, 4, 8, 16, 32 and then every 64 seconds. Every outcome goes to
/// analytics; a watched one also counts for the tasks.
class AdsManager final : public IRewardedAds {
public:
    /// The longest wait between two attempts to load, as a power of two seconds.
    static constexpr int MaxRetryExponent = 6;

    AdsManager(AdsNetwork& network, AdsConfiguration configuration, ConnectivityProbe& connectivity,
               GameActionsListenerDataProxy& gameActionsListenerDataProxy, LevelsDataProxy& levelsDataProxy,
               const Subject<>& applicationQuit);
    ~AdsManager() override { Dispose(); }
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    /// Starts the network; once it reports itself up, the first rewarded ad loads. Once, by the boot.
    void Initialize();
    void Dispose();

    /// Shows the loaded rewarded ad; `onShowed` runs once its reward is granted. With none ready, only logs
    /// and loads one: `onShowed` is then never called.
    void ShowRewardedAds(std::function<void()> onShowed, AdsPlacement adsPlacement) override;
    bool IsRewardedAdReady() const;
    /// Present for completeness: nothing in the game shows interstitials, and their ad unit is empty.
    void ShowInterstitial(std::function<void()> onShowed, AdsPlacement adsPlacement);

    bool IsRewardedPlaying() const { return _isRewardedPlaying; }

    const Subject<>& OnInterstitialStartTimer() const { return _onInterstitialStartTimer; }
    const Subject<>& OnInterstitialStopTimer() const { return _onInterstitialStopTimer; }
    /// After the requester of a watched ad has been rewarded.
    const Subject<>& ReceivedRewardedAdReward() const { return _receivedRewardedAdReward; }
    const Subject<AdInfo>& AdRevenuePaid() const { return _adRevenuePaid; }

private:
    void OnSdkInitialized();
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void LoadRewarded();
    void LoadInterstitial();
    /// Waits 2^min(6, attempt) seconds, then runs `load`.
    void RetryLater(int attempt, std::function<void()> load);
    void SendAnalyticsEvent(AdsType type, AdsPlacement placement, AdsResult result);

    AdsNetwork& _network;
    AdsConfiguration _configuration;
    ConnectivityProbe& _connectivity;
    GameActionsListenerDataProxy& _gameActionsListenerDataProxy;
    LevelsDataProxy& _levelsDataProxy;
    const Subject<>& _applicationQuit;  // an ad still playing then is reported as cancelled

    int _rewardedRetryAttempt = 0;
    int _interstitialsRetryAttempt = 0;
    std::string _rewardedAdUnitId;
    std::string _interstitialAdUnitId;
    std::function<void()> _onSuccessRewardedShowed;
    std::function<void()> _onSuccessInterstitialShowed;
    AdsPlacement _adsPlacement = AdsPlacement::without_placement;
    bool _isRewardedPlaying = false;
    bool _started = false;

    Subject<> _onInterstitialStartTimer;
    Subject<> _onInterstitialStopTimer;
    Subject<> _receivedRewardedAdReward;
    Subject<AdInfo> _adRevenuePaid;
    Subscriptions _networkHandlers;      // the network's reports, dropped by `Dispose`
    Subscriptions _compositeDisposable;  // retry timers and the quit subscription; last, so that it ends first
};
