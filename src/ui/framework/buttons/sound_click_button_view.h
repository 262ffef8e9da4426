#pragma once

#include "core/catalogues/audio_key.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

/// Gives a plain button its click sound: `ButtonClose` on close buttons, `ButtonTap` on go buttons, or any
/// other. It adds the sound only; the view that owns the button binds its action.
class SoundClickButtonView final : public Component {
public:
    explicit SoundClickButtonView(AudioKey audioKey = AudioKey::ButtonTap) : audioKey(audioKey) {}

    const AudioKey audioKey;

    void OnAwake() override;

private:
    Subscription _clicks;
};
