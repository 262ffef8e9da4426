#include "art/sound/synthesised_clip.h"

#include <algorithm>

AudioClip ToClip(const Wave& wave) {
    AudioClip clip{.sampleRate = SynthRate, .channels = 1, .samples = {}};
    clip.samples.reserve(wave.size());
    for (float sample : wave) {
        float clamped = std::clamp(sample, -1.0f, 1.0f);
        float scaled = clamped * 32767;
        // Rounded by hand: std::lround is a library call, and there are two million samples in a piece.
        clip.samples.push_back(static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f)));
    }
    return clip;
}

bool SynthesisedClip::Advance() {
    if (_clip) return true;
    if (_effect) {
        _clip = std::make_shared<const AudioClip>(ToClip(_effect()));
        return true;
    }
    // Reading the score, each piece of the rendering, and the final rounding each take a step of their own.
    if (!_renderer) {
        _renderer = std::make_unique<LoopRenderer>(_score(), _rms);
        return false;
    }
    if (!_renderer->Done()) {
        _renderer->Advance();
        return false;
    }
    _clip = std::make_shared<const AudioClip>(ToClip(_renderer->Take()));
    _renderer.reset();
    return true;
}
