#pragma once

#include "art/sound/synth.h"

/// The delivery trucks' engine: a loop that joins itself seamlessly, played at the pitch of the engine's revs.
/// At pitch 1 the cylinders fire 200 times a second; a truck plays it at 0.15 (idling, 30 firings a second)
/// to 0.5 (its top speed), where it is a low diesel beat whose harmonics still reach a phone's speaker.
Wave MakeEngineLoop();

inline constexpr double EngineLoopSeconds = 1.5;
/// Its peak, before the source's volume: a little under the factory's other sounds, as it goes on and on.
inline constexpr float EnginePeak = 0.16f;
