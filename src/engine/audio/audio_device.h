#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

/// The sound hardware under the mixer: a set of voices, each playing one clip at a gain and a pitch.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A new voice, or 0 when the device can give no more.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    /// Plays the clip from its start; the device keeps its own copy for as long as it needs it.
    virtual void Play(int voice, const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void Stop(int voice) = 0;
    /// `gain` is linear: the source's volume times its group's.
    virtual void Apply(int voice, float gain, float pitch, bool loop) = 0;
    /// Holds every voice where it is, or lets them go on.
    virtual void SetPaused(bool paused) = 0;
};
