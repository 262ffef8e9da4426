#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ports/ads_network.h"
#include "engine/reactive/subscription.h"

/// The game's own ads network: every ad is a full-screen card about the game that counts down five seconds
/// and has a close button. A rewarded card rewards only once the countdown has run out; closing it sooner
/// gives nothing. As a real network would, it reports everything one step after the call or moment that
/// caused it. Needs a running engine.
class HouseAds : public AdsNetwork {
public:
    static constexpr double CardSeconds = 5;

    /// What the card on screen shows.
    struct Card {
        AdFormat format = AdFormat::Rewarded;
        double secondsLeft = 0;
        bool watched = false;  // the countdown has run out
    };

    explicit HouseAds(int consentRegion);

    void Start(std::string_view sdkKey) override;
    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(AdFormat format, std::string_view adUnitId) const override;
    void Show(AdFormat format, std::string_view adUnitId) override;
    int ConsentRegion() const override { return _consentRegion; }
    void ShowConsentDialog(std::function<void(std::optional<std::string> error)> done) override;

    /// The card on screen, if any, for the view that draws it.
    std::optional<Card> Showing() const;
    /// The player taps the card.
    void Click();
    /// The player taps the close button.
    void Close();

    void ShowMediationDebugger() override { _debuggerShowing = true; }
    bool IsDebuggerShowing() const { return _debuggerShowing; }
    void CloseDebugger() { _debuggerShowing = false; }
    /// The status panel's lines.
    std::vector<std::string> Status() const;

    bool IsConsentShowing() const { return static_cast<bool>(_consentDone); }
    /// The player closes the consent dialog.
    void CloseConsent();

private:
    /// Runs `report` at the start of the next step.
    void Later(std::function<void()> report);
    void Flush();
    void Trace(std::string_view what) const;

    int _consentRegion;
    bool _started = false;
    bool _verbose = false;
    bool _debuggerShowing = false;
    bool _ready[2] = {false, false};  // by format
    std::optional<Card> _card;
    double _cardEndsAt = 0;  // unscaled game seconds
    std::function<void(std::optional<std::string>)> _consentDone;
    std::vector<std::function<void()>> _queue;
    Subscription _flush;
    Subscription _countdown;
};
