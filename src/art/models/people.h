#pragma once

#include <glm/glm.hpp>

#include "art/models/model.h"
#include "core/named_enum.h"
#include "engine/render/mesh_builder.h"

/// The moving parts of a person, each hung from its joint: arms from the shoulders, legs from the hips.
/// The tablet is held in front of the chest and is there to be shown while the person writes.
NAMED_ENUM(PersonPart, int, LeftArm = 0, RightArm = 1, LeftLeg = 2, RightLeg = 3, Tablet = 4);

enum class Headwear { Hair, Cap, HardHat, TopHat, Beanie, Bun };
enum class Extra { None, Tie, Briefcase, Toolbox, Clipboard, Backpack, HiVis, LabCoat, Scarf };

/// What a person wears: the one thing that tells workers, citizens and the seven kinds of visitor apart.
struct Dress {
    glm::vec4 top;
    glm::vec4 bottom;
    glm::vec4 skin;
    glm::vec4 hair;
    Headwear head = Headwear::Hair;
    glm::vec4 headColor{1};
    Extra extra = Extra::None;
    glm::vec4 extraColor{1};
    glm::vec4 shoes{0.16f, 0.19f, 0.26f, 1};
};

/// The visitors of the factory's events, in the order of the events' kinds of job: tax inspector, repairer,
/// buyer of a large order, investor, trainer, quality inspector and job applicant.
NAMED_ENUM(VisitorKind, int, TaxInspector = 0, Repairer = 1, Buyer = 2, Investor = 3, Trainer = 4, QualityInspector = 5,
           Applicant = 6);

namespace People {

/// 1.6 tall, standing at its place and facing +z.
constexpr float Height = 1.6f;
constexpr float HipHeight = 0.72f;
constexpr float ShoulderHeight = 1.2f;
constexpr float ShoulderWidth = 0.27f;

Dress Visitor(VisitorKind kind);
/// Hard hats and high-visibility vests, in a few colours; `variant` picks one.
Dress FactoryWorker(int variant);
/// Shirts and ties.
Dress OfficeWorker(int variant);
/// People of the town in everyday clothes.
Dress Citizen(int variant);

/// A standing person whose limbs swing on their own nodes.
Model Person(const Dress& dress);
/// A person sitting on a chair whose seat is at `seatHeight`, hands forward on a desk: one still shape.
void SeatedPerson(MeshBuilder& builder, const Dress& dress, float seatHeight, const Place& place = {});

}  // namespace People
