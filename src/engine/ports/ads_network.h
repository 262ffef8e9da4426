#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/subject.h"

enum class AdFormat { Rewarded, Interstitial };

/// What the network says an ad earned when it was shown.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;  // dollars
};

/// A network of rewarded and interstitial ads, as the game drives it. Every report arrives on the main thread,
/// never inside the call that caused it, so a handler may call the network again.
class AdsNetwork {
public:
    /// The reports about the ads of one format.
    struct Reports {
        Subject<> loaded;
        Subject<std::string> loadFailed;  // the reason
        Subject<std::string> displayFailed;
        Subject<> displayed;
        Subject<> clicked;
        Subject<> hidden;          // the player closed the ad
        Subject<> rewardReceived;  // rewarded ads only: watched to the end
        Subject<AdInfo> revenuePaid;
    };

    /// The value of `ConsentRegion` where the law asks the player's consent.
    static constexpr int RegulatedRegion = 1;

    virtual ~AdsNetwork() = default;

    /// Starts the network with the build's key; `initialized` follows.
    virtual void Start(std::string_view sdkKey) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
    virtual void Show(AdFormat format, std::string_view adUnitId) = 0;

    /// The player's region for the consent flow.
    virtual int ConsentRegion() const = 0;
    /// Shows the consent dialog for a player who has seen it before; `done` gets the error, if any.
    virtual void ShowConsentDialog(std::function<void(std::optional<std::string> error)> done) = 0;

    /// The network's own status screen, for test builds: what it has loaded and where the player is.
    virtual void ShowMediationDebugger() = 0;

    Reports& ReportsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

    Subject<> initialized;
    Reports rewarded;
    Reports interstitial;
};
