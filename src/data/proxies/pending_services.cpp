/*
 * Forwards the key and volume unchanged to the sounds manager.
 */
#include "data/proxies/pending_services.h"

#include "core/sound/sounds_manager.h"

void PlayGameSound(AudioKey key, float volume) {
    SoundsManager::PlaySound(key, volume);
}
