#include "data/proxies/pending_services.h"

#include "engine/log/log.h"

void PlayGameSound(AudioKey key, float volume) {
    Log::Info("Sound: {} at {}", key, volume);
}
