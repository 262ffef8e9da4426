/*
 * Static calls reach the one registered manager through `instance` and do their work on its
 * members. Clips come from makers that `Update` advances a piece at a time, while a short sound
 * that needs its clip at once runs its maker to the end in `Finish`. Sources live in `_voices` and
 * are reused through the indices in `_spare`; the music source is taken from the same list and
 * kept. `Construct` has to come before `OnStart`, or the mixer gets default volumes instead of the
 * stored ones.
 */
#include "core/sound/sounds_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_mixer.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace {

// The manager that the static operations reach: a component of the running engine's tree, which clears this
// as its node ends, so it never outlives the engine.
SoundsManager* instance = nullptr;

}  // namespace

// The first pass settles which maker each key ends up with, so the second can skip replaced ones:
// with A→x and then A→y, only y is queued. `_toMake` holds bare pointers, kept alive by `_sounds`
// and `_engineLoop`.
void SoundsManager::Construct(const AudioAssets& audioAssets, KeyValueStore& preferences) {
    _preferences = &preferences;
    for (const auto& entry : audioAssets.audioByKey) _sounds[entry.key] = entry.value;
    for (const auto& entry : audioAssets.audioByKey) {
        // Only the entry that won its key is made.
        if (entry.value && _sounds[entry.key] == entry.value) _toMake.push_back(entry.value.get());
    }
    // The engine is heard as soon as a truck drives, so it is made first.
    _engineLoop = audioAssets.engineLoop;
    if (_engineLoop) _toMake.insert(_toMake.begin(), _engineLoop.get());
}

// A second manager destroys its own node and leaves `_registered` false, which keeps its `OnStart`
// and `Update` idle.
void SoundsManager::OnAwake() {
    if (instance && instance != this) {
        Log::Error("Trying to add second SOUNDS MANAGER");
        GetNode().Destroy();
        return;
    }
    instance = this;
    _registered = true;
}

void SoundsManager::OnStart() {
    if (!_registered) return;
    auto& mixer = AudioMixer::Current();
    mixer.SetGroupDecibels(AudioGroup::Music, Read(_musicVolume));
    mixer.SetGroupDecibels(AudioGroup::Sounds, Read(_soundsVolume));
}

// The check keeps a rejected duplicate from unregistering the manager that is still running.
void SoundsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

SoundsManager* SoundsManager::Running() {
    return instance;
}

// Volumes

float SoundsManager::Read(Volume& volume) {
    if (!volume.cached) {
        // NaN needs its own test because `std::clamp` would let it through: every comparison with
        // it is false.
        float stored = _preferences ? _preferences->GetFloat(volume.key, MaxDB) : MaxDB;
        // The store is a file the player can edit: a value no slider gives is brought back into range.
        volume.cached = std::isnan(stored) ? MaxDB : std::clamp(stored, MinDB, MaxDB);
    }
    return *volume.cached;
}

void SoundsManager::Write(Volume& volume, float decibels) {
    // An empty cache never counts as equal, so a first write is saved and applied even if nothing
    // has read the volume yet.
    if (volume.cached && *volume.cached == decibels) return;
    if (decibels <= FactMinDB) decibels = MinDB;  // below -40 dB the group is off
    volume.cached = decibels;
    if (_preferences) {
        _preferences->SetFloat(volume.key, decibels);
        _preferences->Save();
    }
    AudioMixer::Current().SetGroupDecibels(volume.group, decibels);
}

// Without a manager the answer is full volume, so `IsMusicOn` is then true.
float SoundsManager::MusicVolume() {
    auto* manager = Running();
    return manager ? manager->Read(manager->_musicVolume) : MaxDB;
}

void SoundsManager::SetMusicVolume(float decibels) {
    if (auto* manager = Running()) manager->Write(manager->_musicVolume, decibels);
}

float SoundsManager::SoundsVolume() {
    auto* manager = Running();
    return manager ? manager->Read(manager->_soundsVolume) : MaxDB;
}

void SoundsManager::SetSoundsVolume(float decibels) {
    if (auto* manager = Running()) manager->Write(manager->_soundsVolume, decibels);
}

bool SoundsManager::IsHapticsOn() {
    auto* manager = Running();
    if (!manager) return true;
    if (!manager->_isVibrationsOn) {
        // Only a stored 1 means on; a missing entry defaults to 1.
        int stored = manager->_preferences ? manager->_preferences->GetInt(Vibrations, 1) : 1;
        manager->_isVibrationsOn = stored == 1;
    }
    return *manager->_isVibrationsOn;
}

void SoundsManager::SetHapticsOn(bool on) {
    auto* manager = Running();
    // An empty optional differs from both true and false, so the first call of a run gets past
    // this test and saves.
    if (!manager || manager->_isVibrationsOn == on) return;
    manager->_isVibrationsOn = on;
    if (manager->_preferences) {
        manager->_preferences->SetInt(Vibrations, on ? 1 : 0);
        manager->_preferences->Save();
    }
}

float SoundsManager::ConvertDecibelToLiner(float decibels) {
    if (decibels <= MinDB) return 0;
    return decibels / 80 + 1;
}

float SoundsManager::ConvertLinerToDecibel(float linear) {
    if (linear <= 0) return MinDB;
    return (1 - linear) * -40;
}

// Clips

ClipMaker& SoundsManager::Maker(AudioKey key) {
    // An entry whose maker is null is treated like a missing one.
    auto found = _sounds.find(key);
    if (found == _sounds.end() || !found->second)
        throw std::out_of_range(fmt::format("The audio catalogue has no clip for {}", key));
    return *found->second;
}

// Blocks until the clip is made, carrying on from whatever pieces `Update` has already done.
std::shared_ptr<const AudioClip> SoundsManager::Finish(AudioKey key) {
    ClipMaker& maker = Maker(key);
    while (!maker.Advance()) {
    }
    return maker.Clip();
}

std::shared_ptr<const AudioClip> SoundsManager::GetClip(AudioKey key) {
    auto* manager = Running();
    // Asked first because `Maker` throws for a key that is not in the catalogue.
    if (!manager || !manager->_sounds.contains(key)) return nullptr;
    return manager->Finish(key);
}

std::shared_ptr<const AudioClip> SoundsManager::EngineLoop() {
    auto* manager = Running();
    if (!manager || !manager->_engineLoop) return nullptr;
    while (!manager->_engineLoop->Advance()) {
    }
    return manager->_engineLoop->Clip();
}

void SoundsManager::Update(double /*seconds*/) {
    if (!_registered) return;
    // Pending music takes the whole step, so the other clips wait until it has started.
    if (_pendingMusic) {
        if (Maker(*_pendingMusic).Advance()) StartPendingMusic();
        return;
    }
    while (!_toMake.empty() && _toMake.front()->Clip()) _toMake.erase(_toMake.begin());
    // One piece per step at most. Clips finished early by `Finish` were dropped from the front
    // just above, so no step is spent on them.
    if (!_toMake.empty()) _toMake.front()->Advance();
}

// Playing

std::size_t SoundsManager::TakeVoice() {
    if (!_spare.empty()) {
        std::size_t index = _spare.back();
        _spare.pop_back();
        return index;
    }
    _voices.emplace_back().source = std::make_unique<AudioSource>(AudioGroup::Sounds);
    return _voices.size() - 1;
}

void SoundsManager::PlaySound(AudioKey audioKey, float volume, bool loop) {
    auto* manager = Running();
    if (!manager) return;
    auto clip = manager->Finish(audioKey);
    int& sounding = manager->_sounding[audioKey];
    // Looping sounds are neither limited nor counted: they keep their voice and would never give
    // the count back.
    if (!loop && sounding >= MaxVoicesPerKey) return;
    std::size_t index = manager->TakeVoice();
    Voice& voice = manager->_voices[index];
    AudioSource& source = *voice.source;
    source.SetGroup(AudioGroup::Sounds);
    // A reused source still has the settings of its last play, so volume, looping and clip are all
    // set before `Play`.
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.SetClip(clip);
    source.Play();
    if (loop) return;
    ++sounding;
    // The callback captures the index, since `voice` may dangle once `_voices` has grown. It
    // returns the source and lowers the count together, keeping the two in step.
    voice.returning = Time::After(clip ? clip->Seconds() : 0, [manager, index, audioKey] {
        manager->_spare.push_back(index);
        --manager->_sounding[audioKey];
    });
}

void SoundsManager::PlaySound(AudioKey audioKey, AudioSource& audioSource) {
    auto* manager = Running();
    if (!manager) return;
    audioSource.SetClip(manager->Finish(audioKey));
    audioSource.Play();
}

void SoundsManager::PlayMusic(AudioKey audioKey, float volume) {
    auto* manager = Running();
    if (!manager) return;
    // Looked up before anything changes, so an unknown key throws while the current music plays
    // on.
    ClipMaker& maker = manager->Maker(audioKey);
    // Taken once and never put in `_spare`, so no short sound can claim it. The pointer survives
    // growth of `_voices` because each source is held by a `unique_ptr`.
    if (!manager->_musicSource) manager->_musicSource = manager->_voices[manager->TakeVoice()].source.get();
    AudioSource& source = *manager->_musicSource;
    source.Stop();
    source.SetGroup(AudioGroup::Music);
    source.SetVolume(volume);
    source.SetLoop(true);
    // A newer request overwrites one still waiting, which then never starts. The old music has
    // already stopped, so there is silence until the clip is ready.
    manager->_pendingMusic = audioKey;
    if (maker.Clip()) manager->StartPendingMusic();
}

// Needs `_pendingMusic` and `_musicSource` set and the clip made. Clearing the request lets
// `Update` go back to the other clips.
void SoundsManager::StartPendingMusic() {
    _musicSource->SetClip(Maker(*_pendingMusic).Clip());
    _musicSource->Play();
    _pendingMusic.reset();
}
