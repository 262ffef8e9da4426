/*
 * Mixes the sounds of all voices into one growing buffer, `_heard`, whose length doubles as the
 * clock: it says how far time has been rendered. Each public method calls `CatchUp` first, so the
 * samples up to now are mixed with the old state before anything changes. A new method that alters
 * a voice must do the same, or its change would reach back in time.
 */
#include "art/sound/mix_recorder.h"

#include <cmath>

#include "engine/time/time.h"

// Ids count upwards and are not handed out again after `DestroyVoice`, so a stale id finds no
// voice.
int MixRecorder::CreateVoice() {
    CatchUp();
    _voices[_nextVoice] = {};
    return _nextVoice++;
}

void MixRecorder::DestroyVoice(int voice) {
    CatchUp();
    _voices.erase(voice);
}

// Restarts from the first sample but keeps the voice's gain, pitch and loop flag.
void MixRecorder::Play(int voice, const std::shared_ptr<const AudioClip>& clip) {
    CatchUp();
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    found->second.clip = clip;
    found->second.position = 0;
}

void MixRecorder::Stop(int voice) {
    CatchUp();
    auto found = _voices.find(voice);
    if (found != _voices.end()) found->second.clip.reset();
}

void MixRecorder::Apply(int voice, float gain, float pitch, bool loop) {
    CatchUp();
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    found->second.gain = gain;
    found->second.pitch = pitch;
    found->second.loop = loop;
}

void MixRecorder::SetPaused(bool paused) {
    CatchUp();
    _paused = paused;
}

// The reference is to the live buffer, which later calls make longer.
const Wave& MixRecorder::Heard() {
    CatchUp();
    return _heard;
}

void MixRecorder::CatchUp() {
    auto now = static_cast<std::size_t>(std::max(0L, std::lround(Time::Unscaled() * SynthRate)));
    if (now <= _heard.size()) return;
    std::size_t from = _heard.size();
    _heard.resize(now, 0.0f);
    // The buffer has already grown, so a pause is recorded as silence while the voices keep their
    // positions.
    if (_paused) return;
    int sounding = 0;
    for (auto& [id, voice] : _voices) {
        if (!voice.clip || voice.clip->samples.empty()) continue;
        ++sounding;
        const auto& samples = voice.clip->samples;
        const double length = static_cast<double>(samples.size());
        // A clip made at another rate plays at its own speed.
        const double step = voice.pitch * voice.clip->sampleRate / SynthRate;
        for (std::size_t i = from; i < now; ++i) {
            if (voice.position >= length) {
                if (!voice.loop) {
                    // This may free the clip that `samples` refers to, so the loop must end at
                    // once.
                    voice.clip.reset();
                    break;
                }
                // Subtracting keeps the overshoot: with a length of 100, position 100.3 becomes
                // 0.3, not 0.
                voice.position -= length;
            }
            auto index = static_cast<std::size_t>(voice.position);
            double fraction = voice.position - static_cast<double>(index);
            // Past the last sample, a loop blends into its start and a one-shot into silence.
            double next = index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0);
            double level = (samples[index] + (next - samples[index]) * fraction) / 32768.0;
            _heard[i] += static_cast<float>(level * voice.gain);
            voice.position += step;
        }
    }
    _mostVoices = std::max(_mostVoices, sounding);
}
