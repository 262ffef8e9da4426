#pragma once

#include "engine/render/particle_system.h"

/// The particle effects of the factory, tuned to its scale (a person is 1.6 high).
namespace Effects {

/// Bright sparks from a working station; a short burst.
ParticleSettings Sparks();
/// Confetti that bursts over a purchase.
ParticleSettings Confetti();
/// Stars rising from a level up.
ParticleSettings LevelUp();
/// Soft exhaust smoke that keeps puffing while playing.
ParticleSettings Exhaust();
/// Dust thrown up where a product or a box lands.
ParticleSettings LandingPuff();
/// Red warning flashes over a power room that has run out of energy.
ParticleSettings NoEnergy();
/// Gold glitter over a bank room while its boost runs.
ParticleSettings Glitter();

}  // namespace Effects
