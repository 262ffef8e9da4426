#pragma once

#include "core/sound/audio_assets.h"

/// The game's audio catalogue: a synthesised clip for every `AudioKey`, made while the game runs.
AudioAssets MakeAudioAssets();
