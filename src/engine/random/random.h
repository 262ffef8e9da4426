#pragma once

#include <cstdint>
#include <random>

/// The engine's uniform generator, seeded once per run so that a seed and the same touches replay a game.
/// An integer range excludes its upper bound; a float range includes both bounds.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_generator);
    }
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(_generator);
    }
    /// A float from 0 to 1, both included.
    float Value() { return Range(0.0f, 1.0f); }

    /// The running engine's generator.
    static Random& Shared();

private:
    std::mt19937_64 _generator;
};
