#pragma once

#include "core/activation/activatable.h"

/// Starts the background music once, one frame after the run-wide services are up; it then plays on across
/// every change of location.
class BackgroundMusicManager final : public IProjectLevelActivatable {
public:
    /// One of the two main-menu pieces, chosen at random, at half volume.
    void Activate() override;
};
