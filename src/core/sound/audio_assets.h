#pragma once

#include <memory>
#include <vector>

#include "core/catalogues/audio_key.h"
#include "core/value_by_key.h"
#include "engine/audio/audio_clip.h"

/// Makes one clip a piece at a time. The game's sounds are synthesised while it runs, a few milliseconds a
/// step, so that making them never holds up a frame; a clip that is needed at once is finished on the spot.
class ClipMaker {
public:
    virtual ~ClipMaker() = default;

    /// Does the next piece of the work; true once the clip is made, and on every later call.
    virtual bool Advance() = 0;
    /// The made clip; null until `Advance` has returned true.
    virtual std::shared_ptr<const AudioClip> Clip() const = 0;
};

/// A clip that needs no making.
class MadeClip final : public ClipMaker {
public:
    explicit MadeClip(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}
    bool Advance() override { return true; }
    std::shared_ptr<const AudioClip> Clip() const override { return _clip; }

private:
    std::shared_ptr<const AudioClip> _clip;
};

/// The audio catalogue: a clip for each sound and each piece of music. A later entry for a key replaces an
/// earlier one.
struct AudioAssets {
    std::vector<ValueByKey<AudioKey, std::shared_ptr<ClipMaker>>> audioByKey;
    /// The trucks' engine, a loop that each truck plays on a source of its own, at the pitch of its revs.
    std::shared_ptr<ClipMaker> engineLoop;
};
