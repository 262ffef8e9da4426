#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/audio_assets.h"
#include "engine/audio/audio_source.h"
#include "engine/ports/key_value_store.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

/// The game's one audio service: short sounds on pooled sources, the background music on a source of its
/// own, and the player's music and sound volumes, in decibels, kept in the key-value store and applied to the
/// mixer's two groups. It is a component placed once in the run-wide scene; everything else reaches it through
/// its static operations, which do nothing while no manager is running.
///
/// The manager also makes the clips of its catalogue, one piece each step: music that was asked for first, then
/// the rest in catalogue order.
class SoundsManager final : public Component {
public:
    // Keys of the key-value store.
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Sounds = "Sounds";
    static constexpr std::string_view Vibrations = "Vibrations";
    // Decibels: full volume, the lowest a slider means, and off.
    static constexpr float MaxDB = 0;
    static constexpr float FactMinDB = -40;
    static constexpr float MinDB = -80;
    /// The most plays of one key that sound at once.
    static constexpr int MaxVoicesPerKey = 3;

    /// Takes the catalogue, a later entry for a key replacing an earlier one, and the store of the volumes.
    void Construct(const AudioAssets& audioAssets, KeyValueStore& preferences);

    /// Volumes in decibels, read from the store once a run. Setting one at or below `FactMinDB` turns it off
    /// (`MinDB`); a new value is saved at once and applied to the mixer.
    static float MusicVolume();
    static void SetMusicVolume(float decibels);
    static float SoundsVolume();
    static void SetSoundsVolume(float decibels);
    static bool IsMusicOn() { return MusicVolume() > FactMinDB; }
    static bool IsSoundOn() { return SoundsVolume() > FactMinDB; }
    static void ToggleMusic(bool active) { SetMusicVolume(active ? MaxDB : MinDB); }
    static void ToggleSound(bool active) { SetSoundsVolume(active ? MaxDB : MinDB); }

    /// The vibration setting, on unless the player turned it off. Nothing in the game vibrates yet.
    static bool IsHapticsOn();
    static void SetHapticsOn(bool on);

    /// Plays the key's clip on a pooled source of the sounds group at `volume` (linear, 1 is full). The source
    /// goes back to the pool once the clip has played through in game time; a looping sound keeps its source.
    /// While `MaxVoicesPerKey` plays of the key still sound, another is left out: a busy factory then grows
    /// denser, not louder. A key with no clip in the catalogue is a mistake in the catalogue and throws
    /// std::out_of_range.
    static void PlaySound(AudioKey audioKey, float volume, bool loop = false);
    /// Plays the key's clip on the given source, with that source's own group, volume and looping.
    static void PlaySound(AudioKey audioKey, AudioSource& audioSource);
    /// Plays the key's clip, looping, on the music source, in place of what was playing. Music that is still
    /// being made starts as soon as it is done.
    static void PlayMusic(AudioKey audioKey, float volume);
    /// The key's clip, finished now if it was still being made; null for a key with no clip.
    static std::shared_ptr<const AudioClip> GetClip(AudioKey key);
    /// The catalogue's engine loop, finished now if need be; null without one, or while no manager runs.
    static std::shared_ptr<const AudioClip> EngineLoop();

    /// A slider's position, 0 to 1, for a volume in decibels and back: -80 dB is 0, -40 dB is one half.
    static float ConvertDecibelToLiner(float decibels);
    static float ConvertLinerToDecibel(float linear);

    // Engine side
    void OnAwake() override;
    void OnStart() override;
    void Update(double seconds) override;
    void OnDestroy() override;

    /// Sources made so far, for the tests of the pool.
    std::size_t SourceCount() const { return _voices.size(); }
    const AudioSource* MusicSource() const { return _musicSource; }

private:
    struct Voice {
        std::unique_ptr<AudioSource> source;
        Subscription returning;  // gives the source back once its clip has played
    };
    struct Volume {
        std::string_view key;
        AudioGroup group;
        std::optional<float> cached;
    };

    static SoundsManager* Running();
    float Read(Volume& volume);
    void Write(Volume& volume, float decibels);
    /// The clip of a key that has an entry, made now if need be.
    std::shared_ptr<const AudioClip> Finish(AudioKey key);
    ClipMaker& Maker(AudioKey key);
    std::size_t TakeVoice();
    void StartPendingMusic();

    KeyValueStore* _preferences = nullptr;
    std::map<AudioKey, std::shared_ptr<ClipMaker>> _sounds;
    std::shared_ptr<ClipMaker> _engineLoop;
    std::vector<ClipMaker*> _toMake;  // in catalogue order; made ones are dropped from the front
    Volume _musicVolume{Music, AudioGroup::Music, std::nullopt};
    Volume _soundsVolume{Sounds, AudioGroup::Sounds, std::nullopt};
    std::optional<bool> _isVibrationsOn;
    std::vector<Voice> _voices;
    std::vector<std::size_t> _spare;    // indices into _voices
    std::map<AudioKey, int> _sounding;  // plays of each key that have not yet played through
    AudioSource* _musicSource = nullptr;
    std::optional<AudioKey> _pendingMusic;
    bool _registered = false;
};
