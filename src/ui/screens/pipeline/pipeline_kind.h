#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/big_amount.h"
#include "core/catalogues/sprite_keys.h"
#include "core/constants/screen_name.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"

class GameFlowObjectDataProxy;
class ConveyorsDataProxy;
class LoadersDataProxy;
class TruckParkingsDataProxy;

/// A card's first figure (price or capacity) and what the next level adds to it.
struct AmountParameter {
    IconType icon;
    BigAmount value;
    std::optional<BigAmount> gain;
};

/// A card's second figure, a speed in percent of a reference duration, and its gain in percent points.
struct PercentParameter {
    IconType icon;
    double value = 0;
    std::optional<double> gain;
};

/// What the conveyor, loader and truck popups differ in: their objects, their room and their two figures.
struct PipelineKind {
    RoomId room;
    std::vector<ObjectId> ids;  // in the order of the cards, first to last
    std::function<GameFlowObjectDataProxy&(GameLevelId, const ObjectId&)> object;
    std::function<void(GameLevelId, const ObjectId&)> purchase;
    std::function<IconType(VisualMilestone, GameLevelId)> picture;
    std::function<AmountParameter(const ObjectId&, GameLevelId, int level)> parameter1;
    std::function<PercentParameter(const ObjectId&, GameLevelId, int level)> parameter2;

    bool IsFirst(const ObjectId& id) const { return id == ids.front(); }
    bool IsLast(const ObjectId& id) const { return id == ids.back(); }
    /// The neighbours of an id, wrapping around at the ends.
    const ObjectId& Next(const ObjectId& id) const;
    const ObjectId& Previous(const ObjectId& id) const;
};

PipelineKind ConveyorKind(ConveyorsDataProxy& conveyors);
PipelineKind LoaderKind(LoadersDataProxy& loaders);
PipelineKind TruckKind(TruckParkingsDataProxy& trucks);

/// The picture of a milestone: number 0 up to `Milestone0`, then 1 to 3; the third location has its own set
/// starting at `level3First`.
IconType MilestonePicture(IconType first, IconType level3First, VisualMilestone milestone, GameLevelId level);
