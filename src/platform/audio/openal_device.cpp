/*
 * Plays clips through one OpenAL context that `Open` creates and the destructor closes. A voice
 * number is the OpenAL source's own name, so calls go straight to the source. `Play` asks
 * `BufferOf` for the clip's buffer, which is filled on first use and shared by later plays;
 * buffers of clips that have gone are dropped when a new one is needed. `SetPaused` remembers in
 * `_paused` what it held, and resumes just that.
 */
#include "platform/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/log/log.h"

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    // The sound libraries print their own complaints while they look for a device; the warning below says it.
    const int standardError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error is swapped for the whole process, and only when both descriptors exist, since
    // without the saved copy it could not be put back.
    if (standardError >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (standardError >= 0 && nowhere >= 0) ::dup2(standardError, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
    if (standardError >= 0) ::close(standardError);
    if (!device) {
        Log::Warning("No sound device: the game plays in silence.");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The sound device cannot be used: the game plays in silence.");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go before buffers, as a buffer attached to a source cannot be deleted, and both go
    // while the context is still current.
    for (ALuint source : _voices) alDeleteSources(1, &source);
    for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

int OpenAlDevice::CreateVoice() {
    ALuint source = 0;
    // Clears an older error, so that the check below speaks for `alGenSources` alone; 0 then means
    // no voice.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    _voices.push_back(source);
    return static_cast<int>(source);
}

void OpenAlDevice::DestroyVoice(int voice) {
    const auto source = static_cast<ALuint>(voice);
    alSourceStop(source);
    alDeleteSources(1, &source);
    // A voice destroyed while sound is held must leave `_paused` too, or the next resume would
    // play a deleted source.
    std::erase(_paused, source);
    std::erase(_voices, source);
}

void OpenAlDevice::Play(int voice, const std::shared_ptr<const AudioClip>& clip) {
    const auto source = static_cast<ALuint>(voice);
    // OpenAL refuses a new buffer on a source that is playing or paused, so it is stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcePlay(source);
}

void OpenAlDevice::Stop(int voice) {
    alSourceStop(static_cast<ALuint>(voice));
}

void OpenAlDevice::Apply(int voice, float gain, float pitch, bool loop) {
    const auto source = static_cast<ALuint>(voice);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::SetPaused(bool paused) {
    if (paused) {
        // Only what plays now is held, so a stopped sound does not start again on return.
        for (ALuint source : _voices) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) {
                alSourcePause(source);
                _paused.push_back(source);
            }
        }
    } else {
        for (ALuint source : _paused) alSourcePlay(source);
        _paused.clear();
    }
}

OpenAlDevice::VoiceState OpenAlDevice::StateOf(int voice) const {
    ALint state = 0;
    alGetSourcei(static_cast<ALuint>(voice), AL_SOURCE_STATE, &state);
    // A source that has never played is in OpenAL's initial state and counts as stopped.
    return state == AL_PLAYING ? VoiceState::Playing : state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

unsigned OpenAlDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto found = _buffers.find(clip.get());
    // The key is a bare address that a new clip may reuse after the old one is freed; the expired
    // weak pointer tells them apart.
    if (found != _buffers.end() && !found->second.clip.expired()) return found->second.name;
    // Runs before the new entry is stored: a stale entry at the same address would otherwise be
    // overwritten and its buffer name lost.
    ForgetGoneClips();

    ALuint name = 0;
    alGenBuffers(1, &name);
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 samples of 16 bits make 2000.
    alBufferData(name, format, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    _buffers[clip.get()] = Buffer{clip, name};
    return name;
}

void OpenAlDevice::ForgetGoneClips() {
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        if (it->second.clip.expired()) {
            // A buffer still attached to a source cannot be deleted: detach it from every source first.
            for (ALuint source : _voices) {
                ALint attached = 0;
                alGetSourcei(source, AL_BUFFER, &attached);
                if (static_cast<ALuint>(attached) == it->second.name) {
                    alSourceStop(source);
                    alSourcei(source, AL_BUFFER, 0);
                }
            }
            alDeleteBuffers(1, &it->second.name);
            it = _buffers.erase(it);
        } else {
            ++it;
        }
    }
}
