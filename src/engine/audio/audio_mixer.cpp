/*
 * Keeps the list of live sources and pushes gain, pitch and looping to the device when a source or
 * its group changes. Sources register in their constructor and leave in their destructor, so the
 * mixer must outlive them. Without a device or a voice, a source still tracks by the clock whether
 * it is playing.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/time/time.h"

AudioMixer::AudioMixer(AudioDevice* device) : _device(device) {}

AudioMixer& AudioMixer::Current() {
    return Engine::Current().Audio();
}

void AudioMixer::SetGroupDecibels(AudioGroup group, float decibels) {
    _decibels[Index(group)] = decibels;
    for (auto* source : _sources) {
        if (source->_group == group) source->Apply();
    }
}

float AudioMixer::GroupGain(AudioGroup group) const {
    const float decibels = GroupDecibels(group);
    // At or below the silent level the gain is exactly 0 instead of a tiny remainder; above it,
    // -20 decibels gives 0.1.
    if (decibels <= SilentDecibels) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (_device) _device->SetPaused(paused);
}

void AudioMixer::Add(AudioSource& source) {
    _sources.push_back(&source);
    if (_device) source._voice = _device->CreateVoice();
}

void AudioMixer::Remove(AudioSource& source) {
    std::erase(_sources, &source);
    if (_device && source._voice != 0) _device->DestroyVoice(source._voice);
}

AudioSource::AudioSource(AudioGroup group) : _mixer(AudioMixer::Current()), _group(group) {
    _mixer.Add(*this);
}

AudioSource::~AudioSource() {
    _mixer.Remove(*this);
}

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    Apply();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    // The floor keeps the pitch above zero, since IsPlaying divides by it.
    _pitch = pitch > 0.01f ? pitch : 0.01f;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::Play() {
    if (!_clip) return;
    _playing = true;
    _startedAt = Time::Unscaled();
    if (_mixer._device && _voice != 0) {
        // Settings go first, so the clip starts with the right gain and pitch.
        Apply();
        _mixer._device->Play(_voice, _clip);
    }
}

void AudioSource::Stop() {
    _playing = false;
    if (_mixer._device && _voice != 0) _mixer._device->Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !_clip) return false;
    if (_loop) return true;
    // The end is computed from the present pitch: a 3-second clip at pitch 2 counts as playing for
    // 1.5 seconds.
    return Time::Unscaled() - _startedAt < _clip->Seconds() / _pitch;
}

void AudioSource::Apply() const {
    if (!_mixer._device || _voice == 0) return;
    _mixer._device->Apply(_voice, _volume * _mixer.GroupGain(_group), _pitch, _loop);
}
