#pragma once

/// Starts the background music once, one frame after the run-wide services are up; it then plays on across
/// every change of location.
class BackgroundMusicManager {
public:
    static constexpr int ActivationPriority = 0;

    /// One of the two main-menu pieces, chosen at random, at half volume.
    void Activate();
};
