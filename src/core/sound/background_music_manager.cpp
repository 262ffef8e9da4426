/*
 * Draws 0 or 1, since `Range` leaves out its upper bound, and has `SoundsManager` loop the
 * matching piece.
 */
#include "core/sound/background_music_manager.h"

#include "core/sound/sounds_manager.h"
#include "engine/random/random.h"

void BackgroundMusicManager::Activate() {
    constexpr float Volume = 0.5f;
    AudioKey piece = Random::Shared().Range(0, 2) == 0 ? AudioKey::MainMenuMusic1 : AudioKey::MainMenuMusic2;
    SoundsManager::PlayMusic(piece, Volume);
}
