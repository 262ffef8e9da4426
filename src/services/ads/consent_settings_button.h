#pragma once

#include "engine/ports/ads_network.h"
#include "engine/scene/component.h"

/// On the settings popup's consent button: the button shows only where the law asks for the player's consent,
/// and a click opens the network's consent dialog again.
class ConsentSettingsButton final : public Component {
public:
    void Construct(AdsNetwork& network) { _network = &network; }

    void OnStart() override;
    /// The button's click.
    void OnClick();

private:
    AdsNetwork* _network = nullptr;
};
