/*
 * Builds the settings for seven particle effects, each function returning a fresh value, so a
 * caller can change its copy without touching the next one. The functions share no state and can
 * be called in any order. Four give a `burst` and leave `loop` alone; the other three set `loop`
 * with a `rate` and give no burst. A field left out keeps the default that `ParticleSettings`
 * gives it.
 */
#include "art/particles/effects.h"

#include "art/models/palette.h"

using namespace Palette;

namespace Effects {

// Designated initialisers must follow the order in which the struct declares its fields, so a
// field added here has to go in its declared place.
ParticleSettings Sparks() {
    return {.maxParticles = 40,
            .duration = 0.3f,
            .burst = 24,
            .lifetime = {0.25f, 0.5f},
            .speed = {2, 4.5f},
            .spread = 70,
            .gravity = {0, -9.8f, 0},
            .size = {0.05f, 0.09f},
            .endSize = 0.3f,
            .colors = {Rgb(0xFFE37A), Rgb(0xFFC931), Rgb(0xFFFFFF)},
            .fadeOut = 0.4f,
            .round = true};
}

// One burst of 70 nearly fills the 80 of `maxParticles`: two at once would total 140.
ParticleSettings Confetti() {
    return {.maxParticles = 80,
            .burst = 70,
            .lifetime = {1.6f, 2.4f},
            .speed = {4, 7},
            .spread = 35,
            .gravity = {0, -4, 0},
            .drag = 0.6f,
            .size = {0.16f, 0.26f},
            .spin = {120, 480},
            .colors = {Red, Gold, Blue, Green, Purple},
            .fadeOut = 0.25f};
}

ParticleSettings LevelUp() {
    return {.maxParticles = 30,
            .burst = 24,
            .lifetime = {0.8f, 1.3f},
            .speed = {1.5f, 3},
            .spread = 40,
            .boxSize = {1.5f, 0, 1.5f},
            .gravity = {0, 1.5f, 0},
            .size = {0.2f, 0.3f},
            .endSize = 0.2f,
            .spin = {90, 200},
            .colors = {Gold, Rgb(0xFFF3C4)},
            .fadeIn = 0.1f,
            .fadeOut = 0.5f};
}

// The colour is a `glm::vec4` rather than a six-digit `Rgb` value because it carries its own
// alpha, 0.6.
ParticleSettings Exhaust() {
    return {.maxParticles = 30,
            .loop = true,
            .rate = 8,
            .lifetime = {0.8f, 1.3f},
            .speed = {0.4f, 0.8f},
            .spread = 15,
            .gravity = {0, 0.5f, 0},
            .size = {0.12f, 0.2f},
            .endSize = 3,
            .colors = {glm::vec4(0.62f, 0.65f, 0.72f, 0.6f)},
            .fadeIn = 0.1f,
            .fadeOut = 0.6f,
            .round = true};
}

// Gravity points slightly up here, 0.4, against the downward pull in `Sparks` and `Confetti`.
ParticleSettings LandingPuff() {
    return {.maxParticles = 16,
            .burst = 12,
            .lifetime = {0.3f, 0.5f},
            .speed = {0.8f, 1.6f},
            .spread = 85,
            .gravity = {0, 0.4f, 0},
            .drag = 2,
            .size = {0.15f, 0.25f},
            .endSize = 2.2f,
            .colors = {glm::vec4(0.9f, 0.92f, 0.95f, 0.7f)},
            .fadeOut = 0.7f,
            .round = true};
}

ParticleSettings NoEnergy() {
    return {.maxParticles = 20,
            .loop = true,
            .rate = 6,
            .lifetime = {0.6f, 0.9f},
            .speed = {0.6f, 1.2f},
            .spread = 30,
            .boxSize = {1.2f, 0, 1.2f},
            .gravity = {0, 0.8f, 0},
            .size = {0.2f, 0.3f},
            .endSize = 0.4f,
            .colors = {Red, RedDark},
            .fadeIn = 0.2f,
            .fadeOut = 0.5f,
            .round = true};
}

// The box has some height, 0.5, where those of `LevelUp` and `NoEnergy` are flat.
ParticleSettings Glitter() {
    return {.maxParticles = 30,
            .loop = true,
            .rate = 10,
            .lifetime = {0.8f, 1.4f},
            .speed = {0.3f, 0.8f},
            .spread = 60,
            .boxSize = {2, 0.5f, 2},
            .gravity = {0, 0.6f, 0},
            .size = {0.08f, 0.14f},
            .endSize = 0.3f,
            .spin = {90, 300},
            .colors = {Gold, Rgb(0xFFF3C4)},
            .fadeIn = 0.2f,
            .fadeOut = 0.5f};
}

}  // namespace Effects
