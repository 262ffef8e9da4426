#pragma once

#include <functional>

#include "core/analytics/analytics_keys.h"

/// Rewarded video ads as the screens ask for them. The reward arrives later, and only for an ad watched to
/// the end; with no ad ready nothing is rewarded and another ad starts loading.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual void ShowRewardedAds(std::function<void()> onRewarded, AdsPlacement placement) = 0;
};
