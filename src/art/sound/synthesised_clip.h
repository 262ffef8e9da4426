#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "art/sound/score.h"
#include "core/sound/audio_assets.h"

/// A clip of the game's own making: a sound effect, made in one piece on its first step, or a piece of
/// music, made a few milliseconds at a time. Nothing is made before the first step, so a catalogue of these
/// costs the first frame nothing.
class SynthesisedClip final : public ClipMaker {
public:
    using EffectMaker = Wave (*)();
    using ScoreMaker = Score (*)();

    explicit SynthesisedClip(EffectMaker effect) : _effect(effect) {}
    SynthesisedClip(ScoreMaker score, float rms) : _score(score), _rms(rms) {}

    bool Advance() override;
    std::shared_ptr<const AudioClip> Clip() const override { return _clip; }

private:
    EffectMaker _effect = nullptr;
    ScoreMaker _score = nullptr;
    float _rms = 0;
    std::unique_ptr<LoopRenderer> _renderer;  // while the music is being made
    std::shared_ptr<const AudioClip> _clip;
};

/// The clip for the mixer: the samples rounded to 16 bits.
AudioClip ToClip(const Wave& wave);
