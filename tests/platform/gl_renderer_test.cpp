/*
 * Scenes are rendered without a window and the resulting pixels and frame statistics are checked.
 * Scene builds a small world and turns it into a DrawList; the renderer draws that list into an
 * Image; Luma then reads single pixels at places found with the camera's WorldToScreen. One
 * context and one renderer are shared by all tests of the fixture, so statistics are read straight
 * after the draw they belong to. Most checks compare two places or two pictures rather than fixed
 * colours, which leaves room for differences between drivers.
 */
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include <array>
#include <cstdlib>
#include <optional>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

namespace {

// The scene's camera uses this size as its viewport, so projected points are pixel positions only
// in pictures of the same size.
constexpr glm::ivec2 PictureSize{270, 585};

const Material Grass{.name = "grass", .color = Rgb(0x7CCB5A)};
const Material Floor{.name = "floor", .color = Rgb(0xE4E9F0)};
const Material Wall{.name = "wall", .color = Rgb(0x3D7DD8)};
// The names matter as well as the colours: SetColor("main", ...) in the tests below addresses the
// crate's red part by this name.
const Material Red{.name = "main", .color = Rgb(0xF0604F)};
const Material Blue{.name = "secondary", .color = Rgb(0x4AA3F0)};
const Material Gold{.name = "gold", .color = Rgb(0xFFC931)};
const Material Navy{.name = "trim", .color = Rgb(0x24365E)};

// Reads one pixel as red, green and blue from 0 to 255. Images store the top row first while
// screen positions count from the bottom, so y is flipped: in a picture 585 high, y = 20 becomes
// row 585 - 1 - 20 = 564. The position must lie inside the picture, since nothing checks it here.
glm::vec3 Luma(const Image& image, glm::vec2 pixelFromBottom) {
    const int x = static_cast<int>(pixelFromBottom.x), y = image.height - 1 - static_cast<int>(pixelFromBottom.y);
    const std::uint8_t* p = &image.pixels[static_cast<std::size_t>(y * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// A plain sum from 0 to 765 without weights for the eye, which is enough to compare shades of one
// surface.
float Brightness(const glm::vec3& color) {
    return color.r + color.g + color.b;
}

/// A lit little factory corner: ground, bevelled crates, a tank, a tower that throws a long shadow.
struct Scene {
    // The engine is declared first because camera and tankNode are references to things inside its
    // node tree and are bound while the scene is constructed.
    Engine engine{{}};
    Mesh ground, walls, crate, tank, tower;
    Camera& camera;
    Node& tankNode;

    Scene() : camera(engine.Root().AddChild("camera").Add<Camera>()), tankNode(engine.Root().AddChild("tank")) {
        MeshBuilder land;
        land.Use(Grass).Slab({60, 0.2f, 60}, 1, 0.1f, At(0, -0.4f, 0));
        // Shapes stand on the height given: this slab is 0.2 thick from -0.2, so its top is at 0,
        // where the crates, tank and tower stand.
        land.Use(Floor).Slab({14, 0.2f, 22}, 0.4f, 0.08f, At(0, -0.2f, 1));
        ground = land.Build();
        MeshBuilder hall;
        hall.Use(Wall).Box({14, 1.2f, 0.4f}, 0.1f, At(0, -0.2f, 12)).Box({0.4f, 1.2f, 22}, 0.1f, At(-7, -0.2f, 1));
        walls = hall.Build();
        MeshBuilder crates;
        crates.Use(Red).Box({1.6f, 1.2f, 1.6f}, 0.12f).Use(Navy).Box({1.3f, 0.1f, 1.3f}, 0.03f, At(0, 1.2f, 0));
        crate = crates.Build();
        MeshBuilder tanks;
        tanks.Use(Blue).Cylinder(0.9f, 2.2f, 0.15f, 24).Use(Gold).Cone(0.9f, 0.2f, 0.6f, 24, At(0, 2.2f, 0));
        tank = tanks.Build();
        tower = MeshBuilder().Use(Gold).Box({1, 3, 1}, 0.1f).Build();

        camera.SetViewport(PictureSize);
        auto& view = engine.Root().AddChild("main").Add<VirtualCamera>();
        view.GetNode().SetLocalRotation(CameraRotation(50, 15));
        // Moving back 50 units along the view direction keeps the origin in the middle of the
        // picture. The rotation has to be set first, since Forward depends on it.
        view.GetNode().SetLocalPosition(glm::vec3(0, 0, 0) - view.GetNode().Forward() * 50.0f);
        view.orthographicSize = 11;
        auto& sun = engine.Root().AddChild("sun").Add<Light>();
        sun.direction = {0.5f, -1, -0.5f};  // shadows fall towards the camera, in plain view

        // The true marks a mesh that stays put. The tank goes without it because a test moves it,
        // and what moves is handled apart from the static world.
        engine.Root().AddChild("ground").Add<MeshRenderer>(ground, true).SetCastsShadow(false);
        engine.Root().AddChild("walls").Add<MeshRenderer>(walls, true);
        // The third crate sits at 1.2, the height of a crate, so it rests on the other two.
        for (glm::vec3 at : {glm::vec3(-3, 0, 2), glm::vec3(-1.2f, 0, 2.4f), glm::vec3(-2.2f, 1.2f, 2.2f)}) {
            Node& node = engine.Root().AddChild("crate");
            node.SetLocalPosition(at);
            node.Add<MeshRenderer>(crate, true);
        }
        tankNode.SetLocalPosition({3, 0, 2});
        tankNode.Add<MeshRenderer>(tank);
        engine.Root().AddChild("tower").Add<MeshRenderer>(tower, true);
        engine.Step();
    }

    // Each call gives a fresh list, so quads added by a test do not reach the next frame, while
    // the FrameBuilder stays the same for the life of the scene.
    DrawList Frame() {
        DrawList list;
        frames.Build(engine.Root(), camera, list);
        return list;
    }

    FrameBuilder frames;
};

class GlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The context has to exist before the renderer, whose creation needs OpenGL. A failing
        // ASSERT leaves this function early with renderer still null, and SetUp looks for exactly
        // that.
        context = HeadlessGlContext::Create(error);
        ASSERT_TRUE(context) << error;
        renderer = GlRenderer::Create({}, error);
        ASSERT_TRUE(renderer) << error;
    }
    static void TearDownTestSuite() {
        // The renderer goes first, because releasing OpenGL objects needs a living context.
        renderer.reset();
        context.reset();
    }
    void SetUp() override {
        if (!renderer) GTEST_SKIP() << "no OpenGL ES";
    }

    static inline std::unique_ptr<HeadlessGlContext> context;
    static inline std::unique_ptr<GlRenderer> renderer;
};

}  // namespace

TEST_F(GlRendererTest, ShadowsDarkenTheGroundAndTheFlatLayerIsClippedAndBlended) {
    Scene scene;
    DrawList list = scene.Frame();
    const FlatVertex red[4] = {{{10, 10}, {0, 0}, {255, 0, 0, 255}},
                               {{40, 10}, {1, 0}, {255, 0, 0, 255}},
                               {{40, 40}, {1, 1}, {255, 0, 0, 255}},
                               {{10, 40}, {0, 1}, {255, 0, 0, 255}}};
    // The clip area ends at x = 25, so of the square from 10 to 40 only the left half is drawn: x
    // = 15 is red and x = 32 shows the world behind.
    list.AddQuad(nullptr, {0, 0, 25, 100}, red);
    const FlatVertex halfWhite[4] = {{{60, 10}, {0, 0}, {255, 255, 255, 128}},
                                     {{90, 10}, {1, 0}, {255, 255, 255, 128}},
                                     {{90, 40}, {1, 1}, {255, 255, 255, 128}},
                                     {{60, 40}, {0, 1}, {255, 255, 255, 128}}};
    // The empty clip area means no clipping, so this whole square is blended.
    list.AddQuad(nullptr, {}, halfWhite);
    Image picture;
    renderer->DrawToImage(list, PictureSize, picture);
    // The same world without the two squares supplies the background that the clipped and blended
    // pixels are compared with.
    DrawList plain = scene.Frame();
    Image under;
    renderer->DrawToImage(plain, PictureSize, under);

    // The tower at the origin stands 3 high in a sun falling along (0.5, -1, -0.5): its shadow reaches 1.5 in x
    // and -1.5 in z. A ground point inside it is darker than one in the open.
    const glm::vec2 shaded = scene.camera.WorldToScreen({1.1f, 0, -1.1f}).position;
    const glm::vec2 open = scene.camera.WorldToScreen({-1.5f, 0, -2.5f}).position;
    EXPECT_LT(Brightness(Luma(picture, shaded)), 0.8f * Brightness(Luma(picture, open)));

    EXPECT_EQ(Luma(picture, {15, 20}), glm::vec3(255, 0, 0));
    EXPECT_EQ(Luma(picture, {32, 20}), Luma(under, {32, 20}));  // clipped away
    const glm::vec3 blended = Luma(picture, {75, 20});
    // Straight alpha blending moves each channel about 0.502 of the way to white: a background
    // value of 100 would become about 100 + 155 * 0.502 = 178. The tolerance below allows for
    // rounding.
    const glm::vec3 expected = glm::mix(Luma(under, {75, 20}), glm::vec3(255), 128.0f / 255.0f);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(blended[c], expected[c], 2.5f);

    const FrameStats& stats = renderer->LastStats();
    EXPECT_GT(stats.triangles, 0);
    EXPECT_GT(stats.drawCalls, 3);
}

TEST_F(GlRendererTest, EverySmoothingDrawsTheSameWorld) {
    Scene scene;
    const glm::vec2 shaded = scene.camera.WorldToScreen({1.1f, 0, -1.1f}).position;
    const glm::vec2 open = scene.camera.WorldToScreen({-1.5f, 0, -2.5f}).position;
    // The tank's axis is at z = 2 and its radius is 0.9, so this point lies on the side facing the
    // camera, about half way up and far from any outline.
    const glm::vec2 onTank = scene.camera.WorldToScreen({3, 1.2f, 1.15f}).position;
    std::optional<glm::vec3> tank;
    for (EdgeSmoothing smoothing : {EdgeSmoothing::None, EdgeSmoothing::Fxaa, EdgeSmoothing::Multisample}) {
        SCOPED_TRACE(static_cast<int>(smoothing));
        std::string error;
        // Smoothing is chosen when a renderer is created, so each round makes its own beside the
        // shared one, in the same context.
        auto own = GlRenderer::Create({.smoothing = smoothing}, error);
        ASSERT_TRUE(own) << error;
        Image picture;
        own->DrawToImage(scene.Frame(), PictureSize, picture);
        EXPECT_LT(Brightness(Luma(picture, shaded)), 0.8f * Brightness(Luma(picture, open)));
        // The first round, without smoothing, sets the reference. Smoothing should only touch
        // edges, so the later rounds must agree with it inside a surface.
        if (!tank) tank = Luma(picture, onTank);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(Luma(picture, onTank)[c], (*tank)[c], 3);
    }
}

TEST_F(GlRendererTest, PicturesKeepTheirOrientationAndStraightAlpha) {
    // Rows from the top: red, green over blue, and a half-clear white whose colour must not darken its edge.
    Image picture;
    picture.Resize(2, 2);
    const std::uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    std::copy(std::begin(texels), std::end(texels), picture.pixels.begin());
    DrawList list;
    list.clearColor = {0, 0, 0, 1};
    // uv (0, 0) is the picture's top-left corner.
    const FlatVertex quad[4] = {{{0, 0}, {0, 1}, {255, 255, 255, 255}},
                                {{64, 0}, {1, 1}, {255, 255, 255, 255}},
                                {{64, 64}, {1, 0}, {255, 255, 255, 255}},
                                {{0, 64}, {0, 0}, {255, 255, 255, 255}}};
    list.AddQuad(&picture, {}, quad);
    Image out;
    renderer->DrawToImage(list, {64, 64}, out);
    // Each texel covers 32 pixels, with centres at 16 and 48. Samples 4 pixels from a corner lie
    // outside those centres, where filtering does not mix in a neighbouring colour.
    EXPECT_EQ(Luma(out, {4, 60}), glm::vec3(255, 0, 0));
    EXPECT_EQ(Luma(out, {60, 60}), glm::vec3(0, 255, 0));
    EXPECT_EQ(Luma(out, {4, 4}), glm::vec3(0, 0, 255));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128. Multiplying by alpha twice would
    // give about 64.
    const glm::vec3 clear = Luma(out, {60, 4});
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(clear[c], 128, 2);  // half of white over black
}

TEST_F(GlRendererTest, KeepsTheStaticShadowAndRedrawsOnlyWhatChanged) {
    Scene scene;
    Image picture;
    renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    // The first draw may upload meshes and fill the shadow map; the second, with nothing changed,
    // must do neither.
    renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    EXPECT_FALSE(renderer->LastStats().shadowRedrawn);
    EXPECT_EQ(renderer->LastStats().meshUploads, 0);

    // A moving caster leaves the static map alone, and its shadow moves with it.
    const glm::vec2 besideTank = scene.camera.WorldToScreen({3.9f, 0, 1.0f}).position;
    const float before = Brightness(Luma(picture, besideTank));
    scene.tankNode.SetLocalPosition({-3, 0, -3});
    scene.engine.Step();
    renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    EXPECT_FALSE(renderer->LastStats().shadowRedrawn);
    EXPECT_GT(Brightness(Luma(picture, besideTank)), before * 1.2f);

    // An edited mesh that moves shows the change at once, for what moves is gathered anew every frame.
    for (auto& vertex : scene.tank.vertices) vertex.color = {0, 0, 0, 255};
    // Vertices are edited directly, so the mesh has to be told of the change afterwards.
    scene.tank.Changed();
    // The same spot on the tank as in the smoothing test, 0.85 in front of its axis: -3 - 0.85 =
    // -3.85.
    const glm::vec2 onTank = scene.camera.WorldToScreen({-3, 1.2f, -3.85f}).position;
    const float lit = Brightness(Luma(picture, onTank));
    renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    EXPECT_EQ(renderer->LastStats().meshUploads, 0);
    EXPECT_LT(Brightness(Luma(picture, onTank)), lit * 0.5f);

    // A static crate that is recoloured is merged again, so its shadow is drawn again too.
    scene.engine.Root().Find("crate")->Get<MeshRenderer>()->SetColor("main", Rgb(0x5FD046));
    renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    EXPECT_TRUE(renderer->LastStats().shadowRedrawn);
}

TEST_F(GlRendererTest, DrawsAModelAloneOnAClearBackground) {
    Scene scene;
    Image portrait;
    renderer->DrawPortrait(scene.tankNode, {128, 128}, portrait);
    ASSERT_EQ(portrait.width, 128);
    EXPECT_EQ(portrait.pixels[3], 0);  // the top-left corner is clear
    // The middle pixel starts at byte (64 * 128 + 64) * 4 = 33024, and its alpha is three bytes
    // further on.
    const std::uint8_t* middle = &portrait.pixels[(64 * 128 + 64) * 4];
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(middle[2], middle[0]);  // the blue tank
    // Its silhouette fills the picture: some opaque pixel lies near each edge.
    auto opaqueInRow = [&](int y) {
        for (int x = 0; x < 128; ++x) {
            // The threshold of 200 skips pixels that are only partly covered, such as a smoothed
            // outline.
            if (portrait.pixels[static_cast<std::size_t>(y * 128 + x) * 4 + 3] > 200) return true;
        }
        return false;
    };
    EXPECT_TRUE(opaqueInRow(8));  // the tank is taller than wide
    // Row 119 mirrors row 8, as 127 - 8 = 119, so the model has to reach equally far up and down.
    EXPECT_TRUE(opaqueInRow(119));
}

// Saves the look of the world for a person to judge: RIVETWING_SHOT=path.png.
TEST_F(GlRendererTest, ShowcaseScene) {
    const char* path = std::getenv("RIVETWING_SHOT");
    if (!path) GTEST_SKIP() << "set RIVETWING_SHOT to save the picture";
    Scene scene;
    // The default direction replaces the one Scene sets to make shadows easy to test.
    scene.engine.Root().Find("sun")->Get<Light>()->direction = Light().direction;
    scene.engine.Root().Find("main")->Get<VirtualCamera>()->orthographicSize = 14;
    ParticleSettings confetti{.maxParticles = 60,
                              .burst = 60,
                              .lifetime = {3, 3},
                              .speed = {3, 5},
                              .spread = 35,
                              .gravity = {0, -1, 0},
                              .size = {0.25f, 0.35f},
                              .spin = {90, 360},
                              .colors = {Rgb(0xF0604F), Rgb(0xFFC931), Rgb(0x4AA3F0), Rgb(0x5FD046)}};
    auto& burst = scene.engine.Root().AddChild("confetti").Add<ParticleSystem>(confetti);
    burst.GetNode().SetLocalPosition({0, 3.5f, 0});
    scene.engine.Step();  // confetti a little later than the smoke, to catch it in the air
    burst.Play();
    ParticleSettings smoke{.maxParticles = 40,
                           .loop = true,
                           .rate = 12,
                           .lifetime = {1.5f, 2},
                           .speed = {0.6f, 1},
                           .spread = 15,
                           .gravity = {0.3f, 0.4f, 0},
                           .size = {0.35f, 0.5f},
                           .endSize = 2.5f,
                           .colors = {glm::vec4(0.55f, 0.58f, 0.66f, 0.7f)},
                           .fadeIn = 0.1f,
                           .fadeOut = 0.6f,
                           .round = true};
    auto& puffs = scene.tankNode.AddChild("smoke").Add<ParticleSystem>(smoke);
    puffs.GetNode().SetLocalPosition({0, 2.8f, 0});
    puffs.Play();
    // At 60 steps a second this is 1.5 seconds, half of the confetti's lifetime of 3.
    for (int i = 0; i < 90; ++i) scene.engine.Step();
    Image picture;
    // Twice PictureSize in both directions, so the proportions stay. The viewport and the picture
    // size must change together.
    scene.camera.SetViewport({540, 1170});
    renderer->DrawToImage(scene.Frame(), {540, 1170}, picture);
    std::string error;
    EXPECT_TRUE(SavePng(picture, path, error)) << error;
    Image portrait;
    renderer->DrawPortrait(scene.tankNode, {256, 256}, portrait);
    // The suffix is appended to the whole name: shot.png gives shot.png.portrait.png.
    EXPECT_TRUE(SavePng(portrait, std::string(path) + ".portrait.png", error)) << error;
}

TEST_F(GlRendererTest, EverythingThatMovesIsOneCallAndKeepsItsOwnColours) {
    Scene scene;
    Image picture;
    // Twice, so that the second frame keeps both shadow maps and counts the world's calls alone.
    for (int i = 0; i < 2; ++i) renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    const int calls = renderer->LastStats().drawCalls;

    // Three more moving crates: one recoloured, one mirrored, which must not turn inside out.
    const glm::vec3 places[] = {{-2.5f, 0, -4}, {-0.5f, 0, -4}, {1.5f, 0, -4}};
    std::vector<MeshRenderer*> crates;
    for (const glm::vec3& at : places) {
        Node& node = scene.engine.Root().AddChild("mover");
        node.SetLocalPosition(at);
        // Without the static flag these crates count as moving, like the tank.
        crates.push_back(&node.Add<MeshRenderer>(scene.crate));
    }
    crates[1]->SetColor("main", Gold.color);
    // A scale of -1 along one axis reverses the winding of every triangle, so culling that ignored
    // this would show the crate's inside.
    crates[2]->GetNode().SetLocalScale({-1, 1, 1});
    scene.engine.Step();
    for (int i = 0; i < 2; ++i) renderer->DrawToImage(scene.Frame(), PictureSize, picture);
    // The count has to stay equal, not merely small: the new crates join the call that already
    // draws the tank, despite their own colour and scale.
    EXPECT_EQ(renderer->LastStats().drawCalls, calls);

    auto side = [&](const glm::vec3& at) {
        // The middle of the face towards the camera: half the crate's height of 1.2, and half its
        // depth of 1.6.
        return Luma(picture, scene.camera.WorldToScreen(at + glm::vec3(0, 0.6f, -0.8f)).position);
    };
    const glm::vec3 red = side(places[0]), gold = side(places[1]), mirrored = side(places[2]);
    EXPECT_GT(red.r, 1.5f * red.g);
    // Gold and red are compared under the same light. The green of the two materials is 201
    // against 96, about twice as much, so a factor of 1.5 leaves a margin.
    EXPECT_GT(gold.g, 1.5f * red.g);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(mirrored[c], red[c], 12) << c;
}

TEST_F(GlRendererTest, FlatBatchesOfOnePictureJoinUnlessSomethingBetweenOverlapsThem) {
    Image red, blue;
    for (Image* picture : {&red, &blue}) picture->Resize(1, 1);
    red.pixels = {255, 0, 0, 255};
    blue.pixels = {0, 0, 255, 255};
    auto square = [](float x, float y) {
        const glm::u8vec4 white{255};
        return std::array<FlatVertex, 4>{FlatVertex{{x, y}, {0, 1}, white}, FlatVertex{{x + 10, y}, {1, 1}, white},
                                         FlatVertex{{x + 10, y + 10}, {1, 0}, white},
                                         FlatVertex{{x, y + 10}, {0, 0}, white}};
    };
    auto add = [&](DrawList& list, const Image& picture, float x, float y) {
        const auto corners = square(x, y);
        const FlatVertex quad[4] = {corners[0], corners[1], corners[2], corners[3]};
        list.AddQuad(&picture, {}, quad);
    };
    DrawList empty;
    Image out;
    renderer->DrawToImage(empty, {64, 64}, out);
    // An empty list still costs some calls; subtracting them leaves those made for the quads.
    const int fixed = renderer->LastStats().drawCalls;

    // Two cards apart, each a red panel under a blue label: two calls, not four.
    DrawList cards;
    add(cards, red, 0, 0);
    add(cards, blue, 2, 2);
    // This red square covers 30 to 40 and the first blue one 2 to 12, so drawing it earlier,
    // together with the first red, changes no pixel.
    add(cards, red, 30, 30);
    add(cards, blue, 32, 32);
    renderer->DrawToImage(cards, {64, 64}, out);
    EXPECT_EQ(renderer->LastStats().drawCalls - fixed, 2);
    EXPECT_EQ(Luma(out, {5, 5}), glm::vec3(0, 0, 255));
    EXPECT_EQ(Luma(out, {35, 35}), glm::vec3(0, 0, 255));

    // A red square over the blue one that covers the first stays on top.
    DrawList stacked;
    add(stacked, red, 0, 0);
    add(stacked, blue, 2, 2);
    // This one covers 4 to 14 and overlaps the blue square from 2 to 12. Joining it to the first
    // red would put it underneath, so a third call is needed.
    add(stacked, red, 4, 4);
    renderer->DrawToImage(stacked, {64, 64}, out);
    EXPECT_EQ(renderer->LastStats().drawCalls - fixed, 3);
    EXPECT_EQ(Luma(out, {6, 6}), glm::vec3(255, 0, 0));
}
