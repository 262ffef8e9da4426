/*
 * Follows a scene on its way to the screen and stops at the data to be drawn. MeshBuilder makes
 * the meshes, virtual cameras steer the Camera, and FrameBuilder walks the node tree with that
 * camera to fill a DrawList of meshes and particle quads. Most camera and frame tests start from
 * CameraRig, whose figures the expected numbers are derived from. Virtual cameras, blends and
 * particles advance with Engine::Step, so tests step before they read a changed pose, while
 * FrameBuilder::Build is called directly whenever a new list is wanted.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <functional>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace {

// Compares axis by axis with an absolute tolerance, and goes on after a miss so that a failure
// shows every axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A render camera on the game's angle with one virtual camera, as a location sets them up.
struct CameraRig {
    // Must stay the first member: the two references below are bound to components on nodes of
    // this engine's tree.
    Engine engine{{}};
    Camera& camera;
    VirtualCamera& main;

    CameraRig()
        : camera(engine.Root().AddChild("camera").Add<Camera>()),
          main(engine.Root().AddChild("main").Add<VirtualCamera>()) {
        // Puts the middle of the picture at pixel (270, 585).
        camera.SetViewport({540, 1170});
        main.GetNode().SetLocalRotation(CameraRotation(50, 15));
        main.followOffset = {0, 0, 0};
        main.GetNode().SetLocalPosition({0, 30, -25});
        // Half the height of the view in world units: 15 units cover 585 pixels, which makes 39
        // pixels per unit and a view about 13.8 units wide.
        main.orthographicSize = 15;
        // Lets the camera take over main's pose, so a test can read Pose() straight away.
        engine.Step();
    }
};

}  // namespace

TEST(MeshBuilder, ShapesStandOnTheirPlaceWithOutwardNormals) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        // The full extent. Shapes are centred on x and z and stand on y = 0, so a capsule of
        // radius 0.3 and height 1.6 measures 0.6 by 1.6 by 0.6, and a sphere of radius 1 reaches
        // from 0 to 2.
        glm::vec3 size;
    };
    const std::vector<Case> cases{
        {"box",
         [](MeshBuilder& b) {
             b.Box({2, 1, 3});
         },
         {2, 1, 3}},
        {"bevelled box",
         [](MeshBuilder& b) {
             b.Box({2, 1, 3}, 0.2f);
         },
         {2, 1, 3}},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder(0.5f, 2, 0.1f, 24); }, {1, 2, 1}},
        {"cone", [](MeshBuilder& b) { b.Cone(1, 0, 2, 24); }, {2, 2, 2}},
        {"sphere", [](MeshBuilder& b) { b.Sphere(1, 24); }, {2, 2, 2}},
        {"capsule", [](MeshBuilder& b) { b.Capsule(0.3f, 1.6f, 12); }, {0.6f, 1.6f, 0.6f}},
        {"wedge",
         [](MeshBuilder& b) {
             b.Wedge({1, 2, 3});
         },
         {1, 2, 3}},
        {"slab",
         [](MeshBuilder& b) {
             b.Slab({4, 0.5f, 2}, 0.5f, 0.1f);
         },
         {4, 0.5f, 2}},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        MeshBuilder builder;
        shape.build(builder);
        const Mesh mesh = builder.Build();
        ASSERT_GT(mesh.TriangleCount(), 0u);
        // The wider tolerance leaves room for round shapes, which are made of flat facets.
        ExpectNear(mesh.bounds.min, {-shape.size.x / 2, 0, -shape.size.z / 2}, 0.02f);
        ExpectNear(mesh.bounds.max, {shape.size.x / 2, shape.size.y, shape.size.z / 2}, 0.02f);
        // Convex shapes: every triangle faces away from the middle, and agrees with its vertex normals.
        const glm::vec3 middle = mesh.bounds.Center();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
            // The winding decides which way this points, so a triangle with two corners swapped
            // would face inwards and fail below.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // The slightly negative limit allows for rounding when a face lies almost in line with
            // the middle.
            EXPECT_GT(glm::dot(face, (a.position + b.position + c.position) / 3.0f - middle), -1e-5f)
                << "triangle " << i;
            // Strictly above zero, so a triangle without area, whose cross product is zero, fails
            // here too.
            EXPECT_GT(glm::dot(face, a.normal), 0) << "triangle " << i;
            EXPECT_NEAR(glm::length(a.normal), 1, 1e-4f);
        }
    }
}

TEST(MeshBuilder, PlacesGroupsAndMaterialsShareSubmeshes) {
    const Material red{.name = "red", .color = Rgb(0xF0604F)};
    const Material blue{.name = "blue", .color = Rgb(0x3D7DD8)};
    MeshBuilder builder;
    builder.Use(red).Box({1, 1, 1});
    builder.Push(At(10, 0, 0).Turned(0, 90, 0));
    builder.Use(blue).Box({1, 1, 4}, 0, At(0, 2, 0));  // turned a quarter: long along x
    builder.Pop();
    // Going back to red adds to the submesh red already has, so three shapes give two submeshes,
    // in the order the materials were first used.
    builder.Use(red).Cylinder(0.5f, 1, 0, 8, At(0, 5, 0));
    const Mesh mesh = builder.Build();
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    EXPECT_EQ(mesh.submeshes[0].material.name, "red");
    EXPECT_EQ(mesh.submeshes[1].material.name, "blue");
    ExpectNear(mesh.bounds.min, {-0.5f, 0, -0.5f});
    // The blue box is 4 long and centred on x = 10, so it ends at 12; the cylinder stands on y = 5
    // and is 1 high, so it ends at 6.
    ExpectNear(mesh.bounds.max, {12, 6, 0.5f});

    // A mirrored merge keeps the outside out.
    MeshBuilder mirrored;
    // Scaling x by -1 reverses the winding of each triangle. Unless the merge turns it back, the
    // cross product below points against the normal.
    mirrored.Merge(mesh, Place{}.Scaled({-1, 1, 1}));
    const Mesh flipped = mirrored.Build();
    const Vertex& a = flipped.vertices[flipped.indices[0]];
    const Vertex& b = flipped.vertices[flipped.indices[1]];
    const Vertex& c = flipped.vertices[flipped.indices[2]];
    EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0);
}

TEST(Bounds, TransformAndFrustumCulling) {
    const Bounds unit{{-1, -1, -1}, {1, 1, 1}};
    const Bounds moved =
        unit.Transformed(glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::radians(45.0f), glm::vec3(0, 1, 0)));
    // A corner of the unit box is √2, about 1.41, from the y axis, and a turn of 45 degrees brings
    // it onto x or z. The new bounds enclose the turned box, so they grow sideways but not in
    // height.
    ExpectNear(moved.min, {5 - std::sqrt(2.0f), -1, -std::sqrt(2.0f)});
    ExpectNear(moved.max, {5 + std::sqrt(2.0f), 1, std::sqrt(2.0f)});

    // Left-handed, so the view looks along +z, here from 0.1 to 100.
    const Frustum frustum(glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, 0.1f, 100.0f));
    EXPECT_TRUE(frustum.Intersects({{-1, -1, 5}, {1, 1, 6}}));
    EXPECT_TRUE(frustum.Intersects({{9, 9, 5}, {12, 12, 6}}));  // straddles a corner
    EXPECT_FALSE(frustum.Intersects({{11, -1, 5}, {12, 1, 6}}));
    EXPECT_FALSE(frustum.Intersects({{-1, -1, -5}, {1, 1, -1}}));  // behind the camera
    // Default bounds enclose nothing and count as outside.
    EXPECT_FALSE(frustum.Intersects(Bounds{}));
}

TEST(Camera, ProjectsTheWorldOntoThePictureAndBack) {
    CameraRig rig;
    // Any point straight ahead lands in the middle of the picture, since the projection is
    // orthographic and distance does not shift it.
    const glm::vec3 ahead = rig.camera.Pose().position + rig.camera.Pose().rotation * glm::vec3(0, 0, 40);
    const ScreenPoint centre = rig.camera.WorldToScreen(ahead);
    EXPECT_TRUE(centre.visible);
    EXPECT_NEAR(centre.position.x, 270, 1e-2);
    EXPECT_NEAR(centre.position.y, 585, 1e-2);

    // Half the lens size up from the centre is the top edge; a point behind the camera is not visible.
    const glm::vec3 up = rig.camera.Pose().rotation * glm::vec3(0, 1, 0);
    // Pixel y grows upwards: 585 + 15 * 39 = 1170. Half a unit more gives 1189.5, which is off the
    // picture.
    EXPECT_NEAR(rig.camera.WorldToScreen(ahead + up * 15.0f).position.y, 1170, 1e-2);
    EXPECT_FALSE(rig.camera.WorldToScreen(ahead + up * 15.5f).visible);
    EXPECT_FALSE(
        rig.camera
            .WorldToScreen(rig.camera.Pose().position - up * 0.0f - rig.camera.Pose().rotation * glm::vec3(0, 0, 1))
            .visible);

    const glm::vec3 ground{3, 0, 4};
    const Ray ray = rig.camera.ScreenToRay(rig.camera.WorldToScreen(ground).position);
    // Solves origin.y + t * direction.y = 0 for the point where the ray meets the ground. This
    // needs a ray that is not level, which the tilted camera provides.
    const float t = -ray.origin.y / ray.direction.y;
    ExpectNear(ray.origin + ray.direction * t, ground, 1e-3f);
}

TEST(Camera, BlendsToTheLiveVirtualCameraAndFollowsItsPoint) {
    CameraRig rig;
    ExpectNear(rig.camera.Pose().position, {0, 30, -25});

    Node& target = rig.engine.Root().AddChild("target");
    target.SetLocalPosition({10, 0, 10});
    auto& zoomed = rig.engine.Root().AddChild("zoomed").Add<VirtualCamera>();
    // Kept inactive while it is being set up, so that the blend starts when it is switched on
    // below, with its final values.
    zoomed.GetNode().SetActive(false);
    zoomed.priority = 1;
    zoomed.follow = target;
    zoomed.followOffset = {0, 20, -16};
    zoomed.orthographicSize = 5;
    zoomed.GetNode().SetLocalRotation(CameraRotation(50, 15));
    rig.camera.blendSeconds = 0.5f;

    zoomed.GetNode().SetActive(true);
    for (int i = 0; i < 15; ++i) rig.engine.Step();  // a quarter second in
    EXPECT_EQ(rig.camera.Live(), &zoomed);
    EXPECT_TRUE(rig.camera.IsBlending());
    // 15 steps of 1/60 s are half of the 0.5 s blend, so the size is midway between 15 and 5. The
    // position is likewise midway between (0, 30, -25) and (10, 20, -6).
    EXPECT_NEAR(rig.camera.Pose().orthographicSize, 10, 0.2f);  // smooth step is half way at half time
    ExpectNear(rig.camera.Pose().position, {5, 25, -15.5f}, 0.2f);

    // The blend takes 30 steps; the 31st makes sure it is over.
    for (int i = 0; i < 16; ++i) rig.engine.Step();
    EXPECT_FALSE(rig.camera.IsBlending());
    // The target at (10, 0, 10) plus the offset (0, 20, -16). The offset is added along the
    // world's axes and is not turned with the camera.
    ExpectNear(rig.camera.Pose().position, {10, 20, -6});
    ExpectNear(rig.camera.GetNode().WorldPosition(), {10, 20, -6});
    target.SetLocalPosition({12, 0, 10});
    rig.engine.Step();
    ExpectNear(rig.camera.Pose().position, {12, 20, -6});

    // Switching back mid-way glides from where the camera is, without a jump.
    zoomed.GetNode().SetActive(false);
    rig.engine.Step();
    const glm::vec3 first = rig.camera.Pose().position;
    // The way back is about 24.6 units long, and one step into a 30-step blend smooth step has
    // covered some 0.3 percent of it, about 0.08.
    EXPECT_LT(glm::distance(first, {12, 20, -6}), 0.1f);
    // Ends the blend on the spot, without waiting for a step.
    rig.camera.Snap();
    ExpectNear(rig.camera.Pose().position, {0, 30, -25});
}

TEST(FrameBuilder, CullsMergesStaticRenderersAndFollowsTheirChanges) {
    CameraRig rig;
    const Material paint{.name = "paint", .color = Rgb(0x5FD046)};
    MeshBuilder builder;
    builder.Use(paint).Box({1, 1, 1}, 0.1f);
    const Mesh box = builder.Build();

    Node& hall = rig.engine.Root().AddChild("hall");
    for (int i = 0; i < 4; ++i) {
        Node& node = hall.AddChild("crate");
        node.SetLocalPosition({static_cast<float>(i) * 1.5f, 0, 0});
        // The second argument marks the renderer as static, which lets the four crates be merged
        // into one batch.
        node.Add<MeshRenderer>(box, true);
    }
    Node& mover = rig.engine.Root().AddChild("mover");
    auto& moving = mover.Add<MeshRenderer>(box);
    Node& far = rig.engine.Root().AddChild("far");
    far.SetLocalPosition({500, 0, 0});
    far.Add<MeshRenderer>(box);

    FrameBuilder frames;
    DrawList list;
    frames.Build(rig.engine.Root(), rig.camera, list);
    // Four crates, the mover and the far crate; culled ones are counted as well.
    EXPECT_EQ(frames.LastStats().renderers, 6);
    EXPECT_EQ(frames.LastStats().staticBatches, 1);
    EXPECT_EQ(frames.LastStats().culled, 1);  // the far crate, neither seen nor shadowing the view
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_TRUE(list.meshes[0].isStatic);
    EXPECT_EQ(list.meshes[0].mesh->TriangleCount(), 4 * box.TriangleCount());
    EXPECT_EQ(list.meshes[0].mesh->submeshes.size(), 1u);
    // A moving renderer is listed with the shared mesh itself, by address, so the mesh has to
    // outlive the list.
    EXPECT_EQ(list.meshes[1].mesh, &box);
    EXPECT_TRUE(list.shadows);

    // A steady scene merges nothing again; a recoloured static crate is merged again, a recoloured mover not.
    frames.Build(rig.engine.Root(), rig.camera, list);
    // The count runs on from frame to frame: 1 stands for the first build's merge, and the second
    // build added none.
    EXPECT_EQ(frames.LastStats().rebuilds, 1);
    moving.SetColor("paint", Rgb(0xFFC931));
    frames.Build(rig.engine.Root(), rig.camera, list);
    EXPECT_EQ(frames.LastStats().rebuilds, 1);
    // The mover's own colour travels in the list entry's materials, and the shared mesh stays as
    // it is.
    EXPECT_EQ(list.meshes[1].materials[0].color, Rgb(0xFFC931));
    // The base colours are baked into the batch's vertices, so a recoloured crate still leaves one submesh.
    EXPECT_TRUE(hall.Children()[0]->Get<MeshRenderer>()->SetColor("paint", Rgb(0xF0604F)));
    frames.Build(rig.engine.Root(), rig.camera, list);
    EXPECT_EQ(frames.LastStats().rebuilds, 2);
    EXPECT_EQ(list.meshes[0].mesh->submeshes.size(), 1u);
    const auto& baked = list.meshes[0].mesh->vertices;
    // The batch keeps the order of the tree: its first vertex belongs to the recoloured first
    // crate, its last to the untouched fourth.
    EXPECT_EQ(baked.front().color, glm::u8vec4(0xF0, 0x60, 0x4F, 255));
    EXPECT_EQ(baked.back().color, glm::u8vec4(0x5F, 0xD0, 0x46, 255));
    hall.Children()[1]->SetActive(false);
    frames.Build(rig.engine.Root(), rig.camera, list);
    EXPECT_EQ(frames.LastStats().rebuilds, 3);
    EXPECT_EQ(list.meshes[0].mesh->TriangleCount(), 3 * box.TriangleCount());
}

TEST(FrameBuilder, KeepsACasterOutsideTheViewOnlyWhereItsShadowCanFallIntoIt) {
    CameraRig rig;
    MeshBuilder builder;
    builder.Box({1, 8, 1});
    const Mesh tower = builder.Build();
    // The sun falls along +x, so a tower just left of the view throws its shadow to the right, into it.
    auto& light = rig.engine.Root().AddChild("sun").Add<Light>();
    // The shadow runs 1 / 0.6 units sideways for each unit of height, so a tower 8 high throws it
    // about 13.3 units along +x.
    light.direction = {1, -0.6f, 0};
    Node& node = rig.engine.Root().AddChild("tower");
    auto edge = rig.camera.ScreenToRay({0, 585});
    const glm::vec3 ground = edge.origin + edge.direction * (-edge.origin.y / edge.direction.y);
    // 1.5 units beyond the middle of the left edge, measured along the camera's own x axis. The
    // tower is 1 wide, so no part of it reaches into the view.
    node.SetLocalPosition(ground - rig.camera.Pose().rotation * glm::vec3(1, 0, 0) * 1.5f - glm::vec3(0, 0, 0));
    node.Add<MeshRenderer>(tower);
    FrameBuilder frames;
    DrawList list;
    frames.Build(rig.engine.Root(), rig.camera, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_FALSE(list.meshes[0].inView);
    EXPECT_TRUE(list.meshes[0].castsShadow);

    // On the view's other side the same tower throws its shadow away from it: a moving caster is then left
    // out, for its shadow is drawn every frame; a static one stays, for its shadow is kept while the view pans.
    const auto right = rig.camera.ScreenToRay({540, 585});
    const glm::vec3 across = right.origin + right.direction * (-right.origin.y / right.direction.y);
    node.SetLocalPosition(across + rig.camera.Pose().rotation * glm::vec3(1, 0, 0) * 1.5f);
    rig.engine.Step();
    frames.Build(rig.engine.Root(), rig.camera, list);
    EXPECT_TRUE(list.meshes.empty());
    node.Get<MeshRenderer>()->SetStatic(true);
    frames.Build(rig.engine.Root(), rig.camera, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_TRUE(list.meshes[0].castsShadow);
}

TEST(FrameBuilder, TheShadowBoxStaysStillWhileTheViewPansInsideTheKeptArea) {
    CameraRig rig;
    const glm::vec3 sun{0.45f, -1, 0.4f};
    const Bounds hall{{-20, 0, -30}, {20, 6, 30}};
    const glm::mat4 before = ShadowViewProjection(rig.camera.ViewProjection(), sun, 12, hall, 140);
    rig.main.GetNode().SetLocalPosition(rig.main.GetNode().LocalPosition() + glm::vec3(0.7f, 0, -0.4f));
    rig.engine.Step();
    // Compared exactly and not nearly: a shadow map kept from an earlier frame fits only as long
    // as the matrix is the same.
    EXPECT_EQ(ShadowViewProjection(rig.camera.ViewProjection(), sun, 12, hall, 140), before);

    // Everything the view shows of the ground lies inside the sun's box, whatever is kept.
    for (const Bounds& keep : {hall, Bounds{}}) {
        // With empty bounds there is nothing to keep, so the box has to cover the view by itself.
        const glm::mat4 shadow = ShadowViewProjection(rig.camera.ViewProjection(), sun, 12, keep, 140);
        for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(540, 0), glm::vec2(0, 1170), glm::vec2(540, 1170)}) {
            const Ray ray = rig.camera.ScreenToRay(pixel);
            const glm::vec4 p = shadow * glm::vec4(ray.origin + ray.direction * (-ray.origin.y / ray.direction.y), 1);
            // Inside the box means between -1 and 1 on all three axes, depth included; the small
            // excess allows for rounding.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(glm::vec3(p) / p.w), glm::vec3(1.0001f))))
                << pixel.x << ", " << pixel.y;
        }
    }
}

TEST(FrameBuilder, ParticlesFaceTheCameraOrBecomeSmallMeshes) {
    CameraRig rig;
    const Mesh chip = MeshBuilder().Box({1, 1, 1}).Build();
    // No speed and no gravity, so the particles stay at the origin and the quad's place can be
    // checked exactly.
    ParticleSettings sparks{.burst = 3,
                            .lifetime = {1, 1},
                            .speed = {0, 0},
                            .gravity = {0, 0, 0},
                            .size = {0.5f, 0.5f},
                            .colors = {glm::vec4(1, 0.8f, 0.2f, 1)},
                            .fadeOut = 0.5f};
    auto& flat = rig.engine.Root().AddChild("sparks").Add<ParticleSystem>(sparks);
    // Setting a mesh turns the particles from camera-facing quads into small copies of that mesh.
    sparks.mesh = &chip;
    sparks.burst = 2;
    auto& solid = rig.engine.Root().AddChild("chips").Add<ParticleSystem>(sparks);
    flat.Play();
    solid.Play();
    for (int i = 0; i < 45; ++i) rig.engine.Step();  // three quarters of the way through their lives

    FrameBuilder frames;
    DrawList list;
    frames.Build(rig.engine.Root(), rig.camera, list);
    EXPECT_EQ(frames.LastStats().particles, 5);
    // The three flat particles take two triangles each, 6 vertices; the two solid ones go to
    // list.meshes below.
    ASSERT_EQ(list.particleVertices.size(), 3u * 6u);
    const glm::vec3 forward = rig.camera.Pose().rotation * glm::vec3(0, 0, 1);
    const ParticleVertex* quad = list.particleVertices.data();
    glm::vec3 middle{0};
    // The two triangles share a diagonal, so its ends count twice; they lie opposite each other,
    // and the mean is still the centre.
    for (int i = 0; i < 6; ++i) middle += quad[i].position / 6.0f;
    EXPECT_NEAR(glm::distance(middle, glm::vec3(0)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(quad[1].position - quad[0].position, forward), 0, 1e-4f);  // square to the view
    EXPECT_NEAR(glm::dot(quad[2].position - quad[1].position, forward), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(quad[1].position, quad[0].position), 0.5f, 1e-3f);
    // The fade runs from 0.5 to 1 s of a 1 s life, so at 0.75 s alpha is half of 255.
    EXPECT_NEAR(quad[0].color.a, 128, 2);  // half way through the fade of its last half

    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].mesh, &chip);
    EXPECT_FALSE(list.meshes[0].castsShadow);
}

TEST(ParticleSystem, BurstsEmitsAtARateAndAgesOut) {
    Engine engine({});
    ParticleSettings confetti{.maxParticles = 30, .duration = 1, .burst = 20, .rate = 0, .lifetime = {0.5f, 0.5f}};
    auto& burst = engine.Root().AddChild("confetti").Add<ParticleSystem>(confetti);
    ParticleSettings smoke{.maxParticles = 100, .duration = 1, .loop = true, .rate = 30, .lifetime = {2, 2}};
    auto& puffs = burst.GetNode().AddChild("smoke").Add<ParticleSystem>(smoke);

    burst.Play();  // and its child
    // The burst is there as soon as Play returns, before any step.
    EXPECT_EQ(burst.Particles().size(), 20u);
    for (int i = 0; i < 66; ++i) engine.Step();  // past the cycle and the lifetime
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_TRUE(puffs.IsPlaying());
    // 66 steps are 1.1 s, and 30 a second makes 33. None has aged out yet, as each lives for 2 s.
    EXPECT_NEAR(static_cast<double>(puffs.Particles().size()), 33, 1);
    const float y = puffs.Particles().front().position.y;
    EXPECT_LT(y, 0);  // gravity wins over a slow start in the end

    burst.Play(false);
    burst.Emit(50);  // the store holds at most its maximum
    EXPECT_EQ(burst.Particles().size(), 30u);

    // Passing true removes the live particles at once, and the stop reaches the child system too.
    burst.Stop(true);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_TRUE(puffs.Particles().empty());
    EXPECT_FALSE(puffs.IsPlaying());
}

TEST(Camera, OnATieTheVirtualCameraFirstInTheTreeIsLiveWhicheverWokeFirst) {
    CameraRig rig;
    Node& group = rig.engine.Root().AddChild("group");
    auto& inner = group.AddChild("inner").Add<VirtualCamera>();
    auto& later = rig.engine.Root().AddChild("later").Add<VirtualCamera>();
    for (VirtualCamera* camera : {&inner, &later}) camera->priority = 2;
    // Puts inner to sleep so that later is awake first, which would decide the tie if waking order
    // counted.
    group.SetActive(false);
    rig.engine.Step();
    EXPECT_EQ(rig.camera.Live(), &later);
    group.SetActive(true);  // wakes after `later`, but comes before it in the tree
    rig.engine.Step();
    EXPECT_EQ(rig.camera.Live(), &inner);
    // Destroying the live camera hands the picture to the next best one; later still outranks main
    // by priority.
    inner.GetNode().Destroy();
    rig.engine.Step();
    rig.engine.Step();
    EXPECT_EQ(rig.camera.Live(), &later);
}
