/*
 * Decides the button's visibility once, at start, so `Construct` has to come first: with no
 * network the button hides and a click does nothing.
 */
#include "services/ads/consent_settings_button.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"

void ConsentSettingsButton::OnStart() {
    const bool regulated = _network && _network->ConsentRegion() == AdsNetwork::RegulatedRegion;
    GetNode().SetActive(regulated);
}

void ConsentSettingsButton::OnClick() {
    if (!_network) return;
    _network->ShowConsentDialog([](std::optional<std::string> error) {
        if (error) Log::Error("Ads: the consent dialog failed: {}", *error);
    });
}
