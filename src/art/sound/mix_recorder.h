#pragma once

#include <map>
#include <memory>

#include "art/sound/synth.h"
#include "engine/audio/audio_device.h"

/// A sound device that plays into memory instead of a speaker: every voice is summed, at its gain and pitch, on
/// the running engine's unscaled clock, into one wave at `SynthRate`. The sum is kept as it is, unclamped, so
/// that what would clip can be counted. With it the game's own mixer and sounds manager can be heard by numbers.
class MixRecorder final : public AudioDevice {
public:
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<const AudioClip>& clip) override;
    void Stop(int voice) override;
    void Apply(int voice, float gain, float pitch, bool loop) override;
    void SetPaused(bool paused) override;

    /// Mixes up to the engine's present moment and gives what was heard since the device was made.
    const Wave& Heard();
    /// The most voices that sounded at once.
    int MostVoices() const { return _mostVoices; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // none while stopped
        double position = 0;                    // in samples of the clip
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// Mixes every sounding voice up to the engine's present moment.
    void CatchUp();

    std::map<int, Voice> _voices;
    int _nextVoice = 1;
    Wave _heard;
    bool _paused = false;
    int _mostVoices = 0;
};
