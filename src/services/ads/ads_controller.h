#pragma once

#include "engine/reactive/subscription.h"

class AdsManager;

/// A location scene's listener of the ads: it hears every reward and every paid revenue while its scene lives.
class AdsController {
public:
    explicit AdsController(AdsManager& adsManager) : _adsManager(adsManager) {}

    void Initialize();
    void Dispose() { _subscriptions.Clear(); }

private:
    AdsManager& _adsManager;
    Subscriptions _subscriptions;
};
