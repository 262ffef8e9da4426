#pragma once

#include <string>

/// The build's record and the addresses and keys the game is configured with (`assets/settings.json`).
/// The ads key is a secret of the build: it is passed to the ads network and never logged or shown.
struct Settings {
    // The build
    bool isTestMode = false;
    std::string environment;  // "LocalHost", "Dev", "Stage" or "Prod"
    std::string versionInfo;
    std::string commitShortHash;
    std::string buildTime;
    std::string applicationId;

    // Rewarded ads
    std::string adsSdkKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;  // empty: the game shows none
    int consentRegion = 0;             // `AdsNetwork::RegulatedRegion` shows the consent button

    // Addresses
    std::string storePageUrl;  // the application identifier follows it
    std::string policyUrl;
    std::string supportEmail;
    std::string connectivityUrl;  // empty: the probe sends nothing
};
