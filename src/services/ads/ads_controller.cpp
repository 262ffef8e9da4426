#include "services/ads/ads_controller.h"

#include "services/ads/ads_manager.h"

void AdsController::Initialize() {
    // Nothing in a scene reacts to these yet; the subscriptions mark where it would.
    _subscriptions += _adsManager.AdRevenuePaid().Subscribe([](const AdInfo&) {});
    _subscriptions += _adsManager.ReceivedRewardedAdReward().Subscribe([] {});
}
