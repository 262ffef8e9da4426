#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

/// One voice of the running engine's mixer: plays a clip in a group, at a volume and a pitch, once or looping.
/// A source outlives none of its plays: ending it stops its sound.
class AudioSource {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::Sounds);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group);
    /// Linear, 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// 1 plays the clip as it is; 2 an octave higher and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Plays the clip from its start, replacing what this source was playing. Without a clip does nothing.
    void Play();
    void Stop();
    /// True from `Play` until the clip has run out in unscaled game time, or for ever while looping.
    bool IsPlaying() const;

private:
    friend class AudioMixer;
    void Apply() const;

    AudioMixer& _mixer;
    int _voice = 0;
    std::shared_ptr<const AudioClip> _clip;
    AudioGroup _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playing = false;
    double _startedAt = 0;  // unscaled game seconds
};
