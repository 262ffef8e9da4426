#pragma once

#include <array>
#include <vector>

class AudioDevice;
class AudioSource;

/// Every source plays in one of two groups, whose volumes the player sets apart.
enum class AudioGroup { Music, Sounds };

/// The running engine's mixer: the group volumes and the sources that play through them. Without a device
/// the game plays in silence, and every source behaves as if it were heard.
class AudioMixer {
public:
    /// Volumes at or below this are off.
    static constexpr float SilentDecibels = -80;

    /// `device` may be null; it must outlive the mixer.
    explicit AudioMixer(AudioDevice* device);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The running engine's mixer.
    static AudioMixer& Current();

    bool IsSilent() const { return _device == nullptr; }

    /// The group's volume in decibels: 0 is full, `SilentDecibels` or less is off.
    float GroupDecibels(AudioGroup group) const { return _decibels[Index(group)]; }
    void SetGroupDecibels(AudioGroup group, float decibels);
    float GroupGain(AudioGroup group) const;

    /// Holds all sound, as while the game has no focus.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

private:
    friend class AudioSource;

    static std::size_t Index(AudioGroup group) { return group == AudioGroup::Music ? 0 : 1; }
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    AudioDevice* _device;
    std::array<float, 2> _decibels{0, 0};
    std::vector<AudioSource*> _sources;  // not owned: each source removes itself when it ends
    bool _paused = false;
};
