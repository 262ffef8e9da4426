#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

/// The sound card through OpenAL Soft: one OpenAL source per voice, one buffer per clip.
class OpenAlDevice : public AudioDevice {
public:
    /// Opens the default device; none, with a warning, when there is no sound device.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice() override;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<const AudioClip>& clip) override;
    void Stop(int voice) override;
    void Apply(int voice, float gain, float pitch, bool loop) override;
    void SetPaused(bool paused) override;

    enum class VoiceState { Stopped, Playing, Paused };
    VoiceState StateOf(int voice) const;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;  // the buffer goes once its clip has gone
        unsigned name = 0;
    };

    OpenAlDevice(void* device, void* context) : _device(device), _context(context) {}
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void ForgetGoneClips();

    void* _device;   // ALCdevice
    void* _context;  // ALCcontext
    std::map<const AudioClip*, Buffer> _buffers;
    std::vector<unsigned> _voices;  // every source made
    std::vector<unsigned> _paused;  // the sources that were playing when sound was held
};
