/*
 * Acts as an ad network inside the game, with one card at a time and one ready flag per format.
 * Load raises the flag, Show spends it and starts the countdown, and Close removes the card.
 * Reports pass through Later into a queue that Flush runs on the next frame, so callers do not
 * hear back inside their own call.
 */
#include "platform/ads/house_ads.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace {

int Index(AdFormat format) {
    return format == AdFormat::Rewarded ? 0 : 1;
}

}  // namespace

HouseAds::HouseAds(int consentRegion) : _consentRegion(consentRegion) {}

void HouseAds::Start(std::string_view sdkKey) {
    if (_started) return;
    _started = true;
    // The key only identifies the build to a network; the house network needs none, and never shows it.
    if (sdkKey.empty()) Log::Warning("Ads: no key is configured");
    Later([this] { initialized.Publish(); });
}

void HouseAds::Load(AdFormat format, std::string_view adUnitId) {
    if (adUnitId.empty()) {
        Later([this, format] { ReportsOf(format).loadFailed.Publish("no ad unit is configured"); });
        return;
    }
    Later([this, format] {
        // Raised together with the report, not in Load itself, and before publishing, so a
        // listener to loaded can call Show at once.
        _ready[Index(format)] = true;
        Trace("loaded");
        ReportsOf(format).loaded.Publish();
    });
}

bool HouseAds::IsReady(AdFormat format, std::string_view adUnitId) const {
    return !adUnitId.empty() && _ready[Index(format)];
}

void HouseAds::Show(AdFormat format, std::string_view adUnitId) {
    if (!IsReady(format, adUnitId) || _card) {
        Later([this, format] {
            ReportsOf(format).displayFailed.Publish(_card ? "an ad is showing" : "no ad is loaded");
        });
        return;
    }
    // One load pays for one showing; the format needs another Load before the next Show.
    _ready[Index(format)] = false;
    _card = Card{format, CardSeconds, false};
    _cardEndsAt = Time::Unscaled() + CardSeconds;
    // Half a step early, so that the sum of many steps that falls a hair short of five seconds still ends it.
    _countdown = Time::AfterUnscaled(CardSeconds - Engine::StepSeconds / 2, [this] {
        _card->watched = true;
        if (_card->format == AdFormat::Rewarded) Later([this] { rewarded.rewardReceived.Publish(); });
    });
    // The view may no longer be valid when the report runs a step later, so the text is copied.
    std::string unit(adUnitId);
    Later([this, format, unit] {
        Trace("displayed");
        ReportsOf(format).displayed.Publish();
        ReportsOf(format).revenuePaid.Publish(AdInfo{unit, "House", 0});
    });
}

std::optional<HouseAds::Card> HouseAds::Showing() const {
    if (!_card) return std::nullopt;
    auto card = *_card;
    // The countdown fires half a step early, so a watched card is set to 0 rather than showing
    // that last sliver. Two seconds in, an unwatched card reads 3.
    card.secondsLeft = card.watched ? 0.0 : std::max(0.0, _cardEndsAt - Time::Unscaled());
    return card;
}

void HouseAds::Click() {
    if (!_card) return;
    Later([this, format = _card->format] { ReportsOf(format).clicked.Publish(); });
}

void HouseAds::Close() {
    if (!_card) return;
    const auto format = _card->format;
    _card.reset();
    // The countdown's callback dereferences _card, so it must not outlive the card. Cancelling it
    // is also what withholds the reward on an early close.
    _countdown.Cancel();
    Later([this, format] {
        Trace("hidden");
        ReportsOf(format).hidden.Publish();
    });
}

std::vector<std::string> HouseAds::Status() const {
    auto format = [this](AdFormat which) {
        if (_card && _card->format == which) return "showing";
        return _ready[Index(which)] ? "loaded" : "none loaded";
    };
    return {
        std::string("House network: ") + (_started ? "started" : "not started"),
        std::string("Rewarded: ") + format(AdFormat::Rewarded),
        std::string("Interstitial: ") + format(AdFormat::Interstitial),
        "Consent region: " + std::to_string(_consentRegion) +
            (_consentRegion == RegulatedRegion ? " (asks consent)" : " (no consent asked)"),
    };
}

void HouseAds::ShowConsentDialog(std::function<void(std::optional<std::string> error)> done) {
    if (_consentDone) {
        Later([done = std::move(done)] { done("the consent dialog is already showing"); });
        return;
    }
    _consentDone = std::move(done);
}

void HouseAds::CloseConsent() {
    if (!_consentDone) return;
    // Emptied at once, so the dialog counts as closed and a second call does nothing, while the
    // callback itself waits for the next step.
    Later([done = std::exchange(_consentDone, nullptr)] { done(std::nullopt); });
}

void HouseAds::Later(std::function<void()> report) {
    _queue.push_back(std::move(report));
    // One pending flush serves the whole queue; further reports join it in order.
    if (!_flush.IsActive()) _flush = Time::NextFrame([this] { Flush(); });
}

void HouseAds::Flush() {
    // Reports made while these run wait for the step after.
    auto reports = std::exchange(_queue, {});
    // Drops the spent subscription so that a Later call from a running report sees none active and
    // schedules a new flush.
    _flush = Subscription();
    for (auto& report : reports) RunGuarded(report);
    if (!_queue.empty()) _flush = Time::NextFrame([this] { Flush(); });
}

void HouseAds::Trace(std::string_view what) const {
    if (_verbose) Log::Info("House ad {}", what);
}
