/*
 * Turns a `Dress` into a figure of painted boxes, spheres, cylinders and capsules. The `Dress`
 * functions choose colours and accessories from a visitor's kind or a variant number, and `Person`
 * or `SeatedPerson` then draws the result. `Torso` and `Head` work in standing coordinates
 * measured up from the floor, while `Arm` and `Leg` draw around a joint at the origin and leave
 * the caller to place that joint. That is why the same arm can hang on a swinging node in `Person`
 * or be bent forward into a single still mesh in `SeatedPerson`.
 */
#include "art/models/people.h"

#include <array>

#include "art/models/palette.h"

using namespace Palette;

namespace People {
namespace {

// Equal to the hip height, so a leg hung from the hip puts its shoe, placed at -LegLength, exactly
// at floor level.
constexpr float LegLength = HipHeight;
constexpr float ArmLength = 0.5f;
constexpr float HipWidth = 0.1f;

// Wraps `variant` into the list. `%` keeps the sign of its left operand, so the count is added and
// the remainder taken again: with three colours, -1 gives -1, then 2, the last colour. The list
// must not be empty, as the count is the divisor.
glm::vec4 Pick(std::initializer_list<glm::vec4> colors, int variant) {
    const auto count = static_cast<int>(colors.size());
    return colors.begin()[((variant % count) + count) % count];
}

// Draws hips, chest and neck, then the extras worn on the body. Layers that cover one another
// differ slightly in size, because faces at the same depth would flicker.
void Torso(MeshBuilder& builder, const Dress& dress) {
    const bool labCoat = dress.extra == Extra::LabCoat;
    Paint(builder, dress.bottom).Box({0.36f, 0.16f, 0.24f}, 0.06f, At(0, HipHeight - 0.08f, 0));
    Paint(builder, dress.top).Box({0.44f, 0.54f, 0.28f}, 0.1f, At(0, HipHeight, 0));
    // At 0.46 by 0.3 against the chest's 0.44 by 0.28, the coat encloses the chest box, and it
    // starts 0.3 below the hips to hang over the legs.
    if (labCoat) Paint(builder, dress.extraColor).Box({0.46f, 0.74f, 0.3f}, 0.08f, At(0, HipHeight - 0.3f, -0.005f));
    Paint(builder, dress.skin).Cylinder(0.07f, 0.1f, 0, 5, At(0, HipHeight + 0.5f, 0));
    switch (dress.extra) {
        case Extra::Tie:
            // The chest's front face is at z 0.14 and the tie spans 0.13 to 0.16, so it is sunk in
            // at the back and stands out by 0.02.
            Paint(builder, dress.extraColor).Box({0.07f, 0.3f, 0.03f}, 0.01f, At(0, HipHeight + 0.2f, 0.145f));
            break;
        case Extra::HiVis:
            Paint(builder, dress.extraColor).Box({0.46f, 0.4f, 0.3f}, 0.08f, At(0, HipHeight + 0.06f, 0));
            // The reflective band is 0.01 wider and deeper than the vest, which leaves 0.005
            // showing on each side.
            Paint(builder, Chrome).Box({0.47f, 0.05f, 0.31f}, 0.01f, At(0, HipHeight + 0.18f, 0));
            break;
        case Extra::Backpack:
            Paint(builder, dress.extraColor).Box({0.34f, 0.4f, 0.16f}, 0.06f, At(0, HipHeight + 0.08f, -0.2f));
            break;
        case Extra::Scarf:
            Paint(builder, dress.extraColor).Box({0.34f, 0.08f, 0.3f}, 0.03f, At(0, HipHeight + 0.46f, 0));
            Paint(builder, dress.extraColor).Box({0.08f, 0.24f, 0.04f}, 0.01f, At(0.08f, HipHeight + 0.24f, 0.15f));
            break;
        // Carried things are drawn by `Arm`, since they must swing with the hand, and the lab coat
        // is already drawn above.
        default: break;
    }
}

// Draws the head, eyes and hair, then the headwear over the hair. The hair is there under every
// hat, so the cap, hard hat and beanie have a larger radius than its 0.175.
void Head(MeshBuilder& builder, const Dress& dress) {
    constexpr float Neck = HipHeight + 0.56f;
    constexpr float Radius = 0.16f;
    Paint(builder, dress.skin).Sphere(Radius, 10, At(0, Neck, 0).Scaled({1, 1.05f, 1}));
    Paint(builder, Navy);
    for (float x : {-0.06f, 0.06f}) builder.Box({0.035f, 0.05f, 0.02f}, 0, At(x, Neck + 0.16f, 0.15f));
    // The factor 2.1 is the diameter's 2 times the 1.05 stretch of the head sphere: 1.28 + 0.336
    // gives about 1.616, the crown of the head. Change the stretch and this must follow, or bun,
    // top hat and bobble will float or sink.
    const float top = Neck + Radius * 2.1f;
    // Larger than the head but set back by 0.03: its front reaches about z 0.136, short of the
    // face at 0.16, while it covers the sides and back.
    Paint(builder, dress.hair).Sphere(Radius + 0.015f, 8, At(0, Neck + 0.05f, -0.03f).Scaled({1, 0.92f, 0.95f}));
    switch (dress.head) {
        case Headwear::Hair: break;
        case Headwear::Bun: Paint(builder, dress.hair).Sphere(0.08f, 8, At(0, top - 0.06f, -0.1f)); break;
        case Headwear::Cap:
            Paint(builder, dress.headColor).Sphere(Radius + 0.02f, 10, At(0, Neck + 0.17f, 0).Scaled({1, 0.6f, 1}));
            Paint(builder, dress.headColor).Box({0.22f, 0.03f, 0.14f}, 0.01f, At(0, Neck + 0.22f, 0.16f));
            break;
        case Headwear::HardHat:
            Paint(builder, dress.headColor).Sphere(Radius + 0.03f, 10, At(0, Neck + 0.16f, 0).Scaled({1, 0.75f, 1}));
            Paint(builder, dress.headColor).Cylinder(Radius + 0.06f, 0.03f, 0.01f, 12, At(0, Neck + 0.2f, 0.01f));
            break;
        case Headwear::TopHat:
            Paint(builder, dress.headColor).Cylinder(0.22f, 0.03f, 0.01f, 12, At(0, top - 0.06f, 0));
            Paint(builder, dress.headColor).Cylinder(0.13f, 0.2f, 0.02f, 12, At(0, top - 0.05f, 0));
            // The band's radius is 0.005 more than the hat's 0.13, just enough to show around it.
            Paint(builder, Red).Cylinder(0.135f, 0.04f, 0, 12, At(0, top - 0.03f, 0));
            break;
        case Headwear::Beanie:
            Paint(builder, dress.headColor).Sphere(Radius + 0.02f, 10, At(0, Neck + 0.14f, 0).Scaled({1, 0.85f, 1}));
            Paint(builder, White).Sphere(0.05f, 6, At(0, top - 0.01f, 0));
            break;
    }
}

/// An arm hanging from its shoulder at the origin; `side` is -1 for the left, 1 for the right.
void Arm(MeshBuilder& builder, const Dress& dress, float side) {
    // A lab coat has sleeves, so they take the coat's colour instead of the shirt's.
    const glm::vec4 sleeve = dress.extra == Extra::LabCoat ? dress.extraColor : dress.top;
    Paint(builder, sleeve).Capsule(0.07f, ArmLength - 0.06f, 6, At(0, -ArmLength + 0.1f, 0));
    Paint(builder, dress.skin).Sphere(0.065f, 4, At(0, -ArmLength - 0.02f, 0));
    // Briefcase and toolbox go to the right hand and the clipboard to the left, each part of its
    // arm's mesh so that it moves with the arm.
    const bool right = side > 0;
    if (right && (dress.extra == Extra::Briefcase || dress.extra == Extra::Toolbox)) {
        const bool tools = dress.extra == Extra::Toolbox;
        Paint(builder, dress.extraColor)
            .Box({0.1f, tools ? 0.18f : 0.26f, tools ? 0.34f : 0.36f}, 0.03f, At(0.03f, -ArmLength - 0.26f, 0));
        Paint(builder, Navy).Box({0.03f, 0.05f, 0.12f}, 0.01f, At(0.03f, -ArmLength - 0.06f, 0));
    }
    if (!right && dress.extra == Extra::Clipboard) {
        Paint(builder, WoodDark).Box({0.03f, 0.3f, 0.22f}, 0.01f, At(-0.06f, -ArmLength - 0.12f, 0.05f));
        Paint(builder, White).Box({0.01f, 0.24f, 0.18f}, 0, At(-0.08f, -ArmLength - 0.1f, 0.05f));
    }
}

/// A leg hanging from its hip at the origin.
void Leg(MeshBuilder& builder, const Dress& dress) {
    // Begins 0.06 above the sole and ends 0.04 above the joint, so the thigh reaches into the hips
    // and no gap opens as the leg swings.
    Paint(builder, dress.bottom).Capsule(0.085f, LegLength - 0.02f, 6, At(0, -LegLength + 0.06f, 0));
    Paint(builder, dress.shoes).Box({0.14f, 0.09f, 0.24f}, 0.04f, At(0, -LegLength, 0.04f));
}

// Draws one limb into a fresh builder, which keeps its mesh separate from the body and centred on
// its own joint. `draw` is a plain function pointer, so a lambda passed here cannot capture
// anything.
Mesh Built(void (*draw)(MeshBuilder&, const Dress&, float), const Dress& dress, float side) {
    MeshBuilder builder;
    draw(builder, dress, side);
    return builder.Build();
}

}  // namespace

// Fields left out keep the defaults of `Dress`; the buyer, for one, names no headwear and gets
// plain hair. Designated initialisers must follow the order in which `Dress` declares its fields.
Dress Visitor(VisitorKind kind) {
    switch (kind) {
        case VisitorKind::TaxInspector:  // grey suit, bowler-like cap, briefcase
            return {.top = Rgb(0x8A93A3),
                    .bottom = Rgb(0x5E6677),
                    .skin = SkinLight,
                    .hair = HairGrey,
                    .head = Headwear::Hair,
                    .extra = Extra::Briefcase,
                    .extraColor = Rgb(0x6B4A2E)};
        case VisitorKind::Repairer:  // blue overalls, red cap, toolbox
            return {.top = Rgb(0x2C68BE),
                    .bottom = Rgb(0x2C68BE),
                    .skin = SkinMid,
                    .hair = HairDark,
                    .head = Headwear::Cap,
                    .headColor = Red,
                    .extra = Extra::Toolbox,
                    .extraColor = Red};
        case VisitorKind::Buyer:  // navy suit with a gold tie
            return {.top = Navy,
                    .bottom = Navy,
                    .skin = SkinDark,
                    .hair = HairDark,
                    .extra = Extra::Tie,
                    .extraColor = Gold};
        case VisitorKind::Investor:  // black tailcoat and top hat
            return {.top = Rgb(0x2A2A36),
                    .bottom = Rgb(0x2A2A36),
                    .skin = SkinLight,
                    .hair = HairGrey,
                    .head = Headwear::TopHat,
                    .headColor = Rgb(0x1E1E28),
                    .extra = Extra::Tie,
                    .extraColor = Red};
        case VisitorKind::Trainer:  // green track suit, white scarf, bun
            return {.top = Green,
                    .bottom = GreenDark,
                    .skin = SkinMid,
                    .hair = HairBrown,
                    .head = Headwear::Bun,
                    .extra = Extra::Scarf,
                    .extraColor = White,
                    .shoes = White};
        case VisitorKind::QualityInspector:  // white lab coat, clipboard
            return {.top = Blue,
                    .bottom = Rgb(0x5E6677),
                    .skin = SkinLight,
                    .hair = HairBlond,
                    .head = Headwear::Bun,
                    .extra = Extra::LabCoat,
                    .extraColor = White};
        case VisitorKind::Applicant:  // beanie, backpack, jeans
            return {.top = Purple,
                    .bottom = Rgb(0x4C6FA8),
                    .skin = SkinDark,
                    .hair = HairDark,
                    .head = Headwear::Beanie,
                    .headColor = Orange,
                    .extra = Extra::Backpack,
                    .extraColor = Teal};
    }
    // Reached only by a value outside the enumeration, as each named kind returns above.
    return {};
}

// One number indexes lists of two and three colours, so the looks repeat after six variants.
// Variant 4 takes entry 1 of the threes and entry 0 of the twos: navy top, navy trousers, orange
// hat, orange vest.
Dress FactoryWorker(int variant) {
    return {.top = Pick({Blue, Navy, Rgb(0x6B7A8F)}, variant),
            .bottom = Pick({Navy, Rgb(0x4C5A70)}, variant),
            .skin = Pick({SkinLight, SkinMid, SkinDark}, variant),
            .hair = HairDark,
            .head = Headwear::HardHat,
            .headColor = Pick({Gold, Orange, White}, variant),
            .extra = Extra::HiVis,
            .extraColor = Pick({Orange, Rgb(0xC8E64A)}, variant)};
}

// The colour lists are all three long and advance together, while the hair style alternates
// between even and odd. Variant 3 therefore has the colours of variant 0 but wears a bun.
Dress OfficeWorker(int variant) {
    return {.top = Pick({White, Rgb(0xCFE3F7), Rgb(0xF7D6DE)}, variant),
            .bottom = Pick({Navy, Rgb(0x5E6677), Rgb(0x3A3A48)}, variant),
            .skin = Pick({SkinMid, SkinLight, SkinDark}, variant),
            .hair = Pick({HairBrown, HairDark, HairBlond}, variant),
            .head = variant % 2 ? Headwear::Bun : Headwear::Hair,
            .extra = Extra::Tie,
            .extraColor = Pick({Red, Blue, Purple}, variant)};
}

// Lists of six, three and four colours run side by side, so a look comes back only after twelve
// variants.
Dress Citizen(int variant) {
    return {.top = Pick({Red, Teal, Gold, Purple, Orange, Blue}, variant),
            .bottom = Pick({Rgb(0x4C6FA8), Rgb(0x3A3A48), Rgb(0xC9B28A)}, variant),
            .skin = Pick({SkinLight, SkinDark, SkinMid}, variant),
            .hair = Pick({HairDark, HairBlond, HairBrown, HairGrey}, variant),
            .head = variant % 3 == 1 ? Headwear::Cap : Headwear::Hair,
            .headColor = Pick({White, Navy, Green}, variant)};
}

// Torso and head share the body mesh, as neither moves alone. Each limb is a node placed at its
// joint, so turning the node swings the limb about the shoulder or hip; the offsets here must
// match where `Arm` and `Leg` put their origin.
Model Person(const Dress& dress) {
    Model model;
    MeshBuilder body;
    Torso(body, dress);
    Head(body, dress);
    model.body = body.Build();
    auto arm = [](MeshBuilder& b, const Dress& d, float side) { Arm(b, d, side); };
    // `Leg` is the same for both sides, so this wrapper drops `side` to fit the signature `Built`
    // expects.
    auto leg = [](MeshBuilder& b, const Dress& d, float) { Leg(b, d); };
    model.Add(PersonPart::LeftArm, Built(arm, dress, -1), {-ShoulderWidth, ShoulderHeight, 0});
    model.Add(PersonPart::RightArm, Built(arm, dress, 1), {ShoulderWidth, ShoulderHeight, 0});
    model.Add(PersonPart::LeftLeg, Built(leg, dress, -1), {-HipWidth, HipHeight, 0});
    model.Add(PersonPart::RightLeg, Built(leg, dress, 1), {HipWidth, HipHeight, 0});
    MeshBuilder tablet;
    // Case and screen share one tilt, which keeps them parallel, and the screen's small offset
    // holds it clear of the case.
    Paint(tablet, Navy).Box({0.3f, 0.22f, 0.03f}, 0.015f, At(0, 0, 0).Turned(-30, 0, 0));
    Coat(tablet, Palette::Screen).Box({0.25f, 0.17f, 0.01f}, 0, At(0, 0.025f, 0.02f).Turned(-30, 0, 0));
    model.Add(PersonPart::Tablet, tablet.Build(), {0, HipHeight + 0.25f, 0.3f});
    return model;
}

// Draws into the caller's builder, so the figure merges with whatever else is there and has no
// nodes to move. Each `Push` needs its `Pop`, or the caller's later shapes would be displaced.
void SeatedPerson(MeshBuilder& builder, const Dress& dress, float seatHeight, const Place& place) {
    builder.Push(place);
    // Lowers the standing figure until its hips are 0.06 above the seat: for a seat at 0.45 the
    // shift is -0.21, which brings the hips from 0.72 to 0.51.
    builder.Push(At(0, seatHeight - HipHeight + 0.06f, 0));
    Torso(builder, dress);
    Head(builder, dress);
    for (float side : {-1.0f, 1.0f}) {
        // The arm hangs down -y, so -70 degrees about x swings the hand forward to +z, 20 degrees
        // below level.
        builder.Push(At(side * ShoulderWidth, ShoulderHeight, 0).Turned(-70, 0, 0));
        Arm(builder, dress, 0);  // nothing carried at a desk
        builder.Pop();
    }
    // Drops the lowering but keeps `place`, so the heights below are again measured from the
    // floor.
    builder.Pop();
    // The thighs lie along the seat and the shins hang to the floor.
    for (float side : {-1.0f, 1.0f}) {
        // `Leg` has no knee, so thigh and shin are drawn apart. Turned by 90 degrees, the thigh
        // runs forward from z -0.02 to 0.48, over the shin at 0.4.
        Paint(builder, dress.bottom)
            .Capsule(0.09f, 0.5f, 6, At(side * HipWidth, seatHeight + 0.06f, -0.02f).Turned(90, 0, 0));
        Paint(builder, dress.bottom).Capsule(0.085f, seatHeight + 0.04f, 6, At(side * HipWidth, 0.05f, 0.4f));
        Paint(builder, dress.shoes).Box({0.14f, 0.09f, 0.24f}, 0, At(side * HipWidth, 0, 0.45f));
    }
    builder.Pop();
}

}  // namespace People
