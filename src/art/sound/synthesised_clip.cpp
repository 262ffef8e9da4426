#include "art/sound/synthesised_clip.h"

#include <algorithm>
#include <cmath>

AudioClip ToClip(const Wave& wave) {
    AudioClip clip{.sampleRate = SynthRate, .channels = 1, .samples = {}};
    clip.samples.reserve(wave.size());
    for (float sample : wave) {
        float clamped = std::clamp(sample, -1.0f, 1.0f);
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767)));
    }
    return clip;
}

bool SynthesisedClip::Advance() {
    if (_clip) return true;
    if (_effect) {
        _clip = std::make_shared<const AudioClip>(ToClip(_effect()));
        return true;
    }
    if (!_renderer) _renderer = std::make_unique<LoopRenderer>(_score(), _rms);
    if (!_renderer->Advance()) return false;
    _clip = std::make_shared<const AudioClip>(ToClip(_renderer->Take()));
    _renderer.reset();
    return true;
}
