/*
 * Drives the world's two cameras with scripted touches and focus requests, and checks what the
 * picture shows afterwards. `Rig` builds a fresh scene per test: a render camera, a main virtual
 * camera moved by touch, and a zoomed one that takes over while something has focus. Input goes
 * through the engine's queue and takes effect when the engine steps, so a test queues events,
 * steps, then reads the camera's offset, size or ground point. Focus requests go through the
 * shared `cameras` proxy instead, and some of their effects are checked before a frame has run.
 */
#include <gtest/gtest.h>

#include "data/proxies/cameras_data_proxy.h"
#include "factory/camera/camera_ground.h"
#include "factory/camera/cameras_controller.h"
#include "factory/camera/main_camera_controller.h"
#include "factory/camera/zoomed_camera_controller.h"
#include "factory/city/city_coordinator_view.h"
#include "movement_scene.h"

namespace {

constexpr glm::vec2 Viewport{1080, 1920};

/// A location's camera rig over a world from x -40 to 40 and z -60 to 60, looking at the origin.
struct Rig : MovementScene {
    // The order matters: both controllers and the coordinator must exist before
    // `CamerasController` is built from them, and `Initialize` runs before the first step. That
    // step completes the setup, so a test starts with a scene that has already run one frame.
    Rig() {
        render = &scene->AddChild("camera").Add<Camera>();
        render->SetViewport(Viewport);
        // With no blend the render camera switches at once, so tests can read `Live()` and screen
        // positions without waiting for a transition.
        render->blendSeconds = 0;
        Node& mainNode = scene->AddChild("mainCamera");
        mainNode.SetWorldRotation(CameraRotation(50, 15));
        main = &mainNode.Add<VirtualCamera>();
        main->orthographicSize = 30;
        main->followOffset = mainNode.WorldRotation() * glm::vec3(0, 0, -100);  // 100 back from the origin
        // The lambda reads `screenOpen` through the rig whenever it is called, so a test can flip
        // the flag halfway and the controller sees the new value.
        controller = &mainNode.Add<MainCameraController>(*render, cameras, [this] { return screenOpen; });
        controller->minZoom = 12;
        controller->maxZoom = 30;
        // The four markers set the limits of the view. The edge test repeats the same numbers as
        // {-40, -60} and {40, 60}, so change both together.
        controller->horizontalStart = &Marker({-40, 0, 0});
        controller->horizontalEnd = &Marker({40, 0, 0});
        controller->verticalStart = &Marker({0, 0, -60});
        controller->verticalEnd = &Marker({0, 0, 60});

        Node& zoomedNode = scene->AddChild("zoomedCamera");
        zoomedNode.SetWorldRotation(CameraRotation(50, 15));
        zoomed = &zoomedNode.Add<VirtualCamera>();
        zoomed->followOffset = zoomedNode.WorldRotation() * glm::vec3(0, 0, -100);
        zoomedController = &zoomedNode.Add<ZoomedCameraController>();
        zoomedController->zoomFollowPoint = &scene->AddChild("zoomFollowPoint");
        // The zoomed camera starts switched off, which leaves the main one live until something is
        // focused.
        zoomedNode.SetActive(false);

        coordinator = &scene->AddChild("city").Add<CityCoordinatorView>();
        cameras_ = std::make_unique<CamerasController>(*controller, *zoomedController, *coordinator, cameras);
        cameras_->Initialize();
        engine.Step();
    }

    Node& Marker(glm::vec3 at) {
        Node& marker = scene->AddChild("border");
        marker.SetWorldPosition(at);
        return marker;
    }

    // Works from the main virtual camera's pose, not the render camera's, so it shows a move
    // without waiting for the render camera to follow. The result is dereferenced unchecked: the
    // pixel must lie over the ground.
    glm::vec3 GroundAt(glm::vec2 pixel) const { return *camera_ground::At(main->Pose(), Viewport, pixel); }

    // One event, then one frame. Events that must arrive in the same frame are queued by hand
    // first, with `Touch` sending the last of them, as the pinch test does.
    void Touch(InputEvent::Type type, glm::vec2 at, int finger = 0) {
        engine.GetInput().Queue({.type = type, .finger = finger, .position = at});
        engine.Step();
    }
    /// A drag in `steps` even steps, without lifting.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Touch(InputEvent::Type::FingerDown, from);
        // From y 800 to 1100 in 10 steps the finger moves 30 pixels a frame, and the last step, at
        // 10/10, lands exactly on `to`. The finger stays down, so the caller sends the `FingerUp`
        // that ends the gesture.
        for (int i = 1; i <= steps; ++i) Touch(InputEvent::Type::FingerMove, glm::mix(from, to, float(i) / steps));
    }

    CamerasDataProxy cameras;
    bool screenOpen = false;
    Camera* render = nullptr;
    VirtualCamera* main = nullptr;
    VirtualCamera* zoomed = nullptr;
    MainCameraController* controller = nullptr;
    ZoomedCameraController* zoomedController = nullptr;
    CityCoordinatorView* coordinator = nullptr;
    // Declared last, so it is destroyed first, while the proxy above and the scene in the base
    // still exist.
    std::unique_ptr<CamerasController> cameras_;
};

/// A button along the bottom of the screen.
struct BottomBar : UiInput {
    // Takes a press just where `IsOver` holds, below y 200. The test's stroke from y 100 to 150
    // stays wholly inside that strip.
    bool Press(int, glm::vec2 pixel) override { return IsOver(pixel); }
    void Move(int, glm::vec2) override {}
    void Release(int, glm::vec2) override {}
    void Cancel(int) override {}
    bool Wheel(glm::vec2, float) override { return false; }
    void Type(std::string_view) override {}
    bool IsOver(glm::vec2 pixel) const override { return pixel.y < 200; }
};

// The vectors' y holds the world's z. The slack absorbs rounding: with a limit of -40, an edge at
// -40.0005 still counts as inside, while -40.01 does not.
bool Inside(const camera_ground::Footprint& seen, glm::vec2 min, glm::vec2 max) {
    const float slack = 1e-3f;
    return seen.min.x >= min.x - slack && seen.min.y >= min.y - slack && seen.max.x <= max.x + slack &&
           seen.max.y <= max.y + slack;
}

}  // namespace

TEST(MainCameraController, ADragKeepsTheTouchedGroundUnderTheFinger) {
    struct Stroke {
        glm::vec2 to;
        int steps;
    };
    // Fast, slow, and so slow that each step is a few pixels.
    for (const Stroke stroke : {Stroke{{620, 1100}, 6}, Stroke{{300, 700}, 30}, Stroke{{540, 940}, 24}}) {
        Rig rig;
        const glm::vec2 from{500, 900};
        const glm::vec3 touched = rig.GroundAt(from);
        rig.Drag(from, stroke.to, stroke.steps);
        const glm::vec3 under = rig.GroundAt(stroke.to);
        EXPECT_NEAR(under.x, touched.x, 1e-3f) << stroke.steps << " steps";
        EXPECT_NEAR(under.z, touched.z, 1e-3f) << stroke.steps << " steps";
        // `GroundAt` reads the virtual camera. The render camera gets one more frame to take up
        // the last move before its own picture is measured.
        rig.engine.Step();
        EXPECT_LT(glm::distance(rig.render->WorldToScreen(touched).position, stroke.to), 0.5f)
            << "as the render camera draws it";
    }
}

TEST(MainCameraController, AFlickGlidesOnAndSlowsToAStop) {
    Rig rig;
    rig.Drag({540, 800}, {540, 1100}, 10);
    // Taken before the lift, so the distance measured below is travelled by the glide alone.
    const glm::vec3 released = rig.main->followOffset;
    rig.Touch(InputEvent::Type::FingerUp, {540, 1100});
    ASSERT_TRUE(rig.controller->IsGliding());
    rig.Run(0.5);
    const float half = glm::distance(rig.main->followOffset, released);
    EXPECT_GT(half, 1.0f);
    rig.RunUntil([&] { return !rig.controller->IsGliding(); }, 5);
    // `RunUntil` also gives up after 5 seconds, so this check tells a real stop from a timeout.
    EXPECT_FALSE(rig.controller->IsGliding());
    const glm::vec3 stopped = rig.main->followOffset;
    rig.Run(0.5);
    EXPECT_EQ(rig.main->followOffset, stopped);

    // A drag that ends in a pause lets go without a glide.
    rig.Drag({540, 800}, {540, 1000}, 10);
    // Two frames without movement bring the speed at release down, although the ten frames before
    // them moved 20 pixels each.
    rig.Touch(InputEvent::Type::FingerMove, {540, 1000});
    rig.Touch(InputEvent::Type::FingerMove, {540, 1000});
    rig.Touch(InputEvent::Type::FingerUp, {540, 1000});
    EXPECT_FALSE(rig.controller->IsGliding());
}

TEST(MainCameraController, APressOnAButtonNeitherPansNorStopsAGlide) {
    Rig rig;
    BottomBar bar;
    // The subscription is declared after `bar` and so is destroyed before it. Keep this order, so
    // that the input is not left with a bar that is gone.
    Subscription ui = rig.engine.GetInput().SetUi(bar);
    rig.Drag({540, 700}, {540, 1000}, 8);
    rig.Touch(InputEvent::Type::FingerUp, {540, 1000});
    ASSERT_TRUE(rig.controller->IsGliding());
    // The stroke on the bar and its lift take six frames, so the first flick must be strong enough
    // to glide through all of them: 300 pixels in 8 steps.
    rig.Drag({300, 100}, {300, 150}, 4);
    EXPECT_TRUE(rig.controller->IsGliding());
    rig.Touch(InputEvent::Type::FingerUp, {300, 150});
    EXPECT_TRUE(rig.controller->IsGliding());
    rig.Touch(InputEvent::Type::FingerDown, {540, 1000});
    EXPECT_FALSE(rig.controller->IsGliding()) << "a press on the world stops it";
}

TEST(MainCameraController, TheWheelZoomsLikeAPinch) {
    Rig rig;
    // Starts between the limits of 12 and 30, so the wheel has room to zoom in and the change
    // cannot be hidden by a limit.
    rig.main->orthographicSize = 20;
    rig.engine.GetInput().Queue({.type = InputEvent::Type::Wheel, .position = {540, 960}, .wheel = 2});
    rig.engine.Step();
    EXPECT_LT(rig.main->orthographicSize, 20.0f);
    EXPECT_GE(rig.main->orthographicSize, 12.0f);
}

TEST(MainCameraController, TheViewNeverShowsPastTheWorldsEdges) {
    Rig rig;
    const glm::vec2 min{-40, -60}, max{40, 60};
    // The targets lie near the four corners of the picture. The rig is kept between them, so later
    // flicks cross the world from one edge to another. Four flicks to a corner add up to push the
    // view against its limits, and the second after each lets the glide push as well.
    for (const glm::vec2 to : {glm::vec2(1000, 1900), glm::vec2(50, 20), glm::vec2(1070, 100), glm::vec2(10, 1900)}) {
        for (int flick = 0; flick < 4; ++flick) {
            rig.Drag({540, 960}, to, 6);
            rig.Touch(InputEvent::Type::FingerUp, to);
            rig.Run(1);
            ASSERT_TRUE(Inside(*camera_ground::Seen(rig.main->Pose(), Viewport), min, max));
        }
    }
}

TEST(MainCameraController, PinchZoomsAboutTheFingersWithinItsLimits) {
    Rig rig;
    rig.main->orthographicSize = 20;
    const glm::vec2 centre{540, 960};
    const glm::vec3 between = rig.GroundAt(centre);
    rig.Touch(InputEvent::Type::FingerDown, centre - glm::vec2(100, 0), 0);
    rig.Touch(InputEvent::Type::FingerDown, centre + glm::vec2(100, 0), 1);
    for (int i = 1; i <= 10; ++i) {
        // Queued without a step, so both fingers move in one frame. Stepping in between would move
        // their midpoint by 5 pixels, and the ground under `centre` would shift with it.
        rig.engine.GetInput().Queue(
            {.type = InputEvent::Type::FingerMove, .finger = 0, .position = centre - glm::vec2(100 + 10 * i, 0)});
        rig.Touch(InputEvent::Type::FingerMove, centre + glm::vec2(100 + 10 * i, 0), 1);
    }
    // The fingers go from 200 to 400 pixels apart, which would halve the size from 20 to 10, so
    // the limit of 12 takes hold. The ground between the fingers must stay put even then.
    EXPECT_FLOAT_EQ(rig.main->orthographicSize, 12) << "held at the closest size";
    EXPECT_NEAR(rig.GroundAt(centre).x, between.x, 1e-3f);
    EXPECT_NEAR(rig.GroundAt(centre).z, between.z, 1e-3f);

    // Closes from 400 to 88 pixels apart. Unlimited, that would take the size from 12 to about 54,
    // well past 30.
    for (int i = 0; i < 40; ++i) {
        rig.engine.GetInput().Queue(
            {.type = InputEvent::Type::FingerMove, .finger = 0, .position = centre - glm::vec2(200 - 4 * i, 0)});
        rig.Touch(InputEvent::Type::FingerMove, centre + glm::vec2(200 - 4 * i, 0), 1);
    }
    EXPECT_FLOAT_EQ(rig.main->orthographicSize, 30) << "held at the farthest size";
}

TEST(MainCameraController, StaysPutWhileAScreenIsOpenOrMovementIsForbidden) {
    Rig rig;
    const glm::vec3 start = rig.main->followOffset;
    rig.screenOpen = true;
    rig.Drag({540, 800}, {700, 1100}, 8);
    // The finger is lifted before the flag changes, so no half-finished gesture carries over into
    // the second part.
    rig.Touch(InputEvent::Type::FingerUp, {700, 1100});
    EXPECT_EQ(rig.main->followOffset, start);
    rig.screenOpen = false;
    rig.cameras.AllowMovement = false;
    rig.Drag({540, 800}, {700, 1100}, 8);
    rig.Touch(InputEvent::Type::FingerUp, {700, 1100});
    EXPECT_EQ(rig.main->followOffset, start);
}

TEST(CamerasController, FocusShowsTheRoomAboveItsPopupAndClearingReturnsToTheFreeCamera) {
    Rig rig;
    Node& roomNode = rig.scene->AddChild("marketing");
    roomNode.SetWorldPosition({10, 0, 5});
    FocusTarget room(roomNode);
    rig.coordinator->RegisterFocusObject({RoomId::Marketing, FocusableParameters::Null}, room);

    // The key leaves out the second field and still finds the target registered with `Null`. The
    // checks up to the next `Run` need no frame: the switch happens inside the call.
    rig.cameras.CallFocusOn(FocusableObjectInfo{RoomId::Marketing});
    EXPECT_EQ(rig.cameras.LastFocusTarget, &room);
    EXPECT_FALSE(rig.controller->IsActive());
    EXPECT_TRUE(rig.zoomedController->IsActive());
    rig.Run(1);
    EXPECT_FLOAT_EQ(rig.zoomed->orthographicSize, 9);
    EXPECT_EQ(rig.render->Live(), rig.zoomed);
    const ScreenPoint shown = rig.render->WorldToScreen(roomNode.WorldPosition());
    EXPECT_NEAR(shown.position.x, Viewport.x / 2, 1);
    // `FocusHeight` is a share of the picture's height, so the room stands at that height and in
    // the middle across.
    EXPECT_NEAR(shown.position.y, Viewport.y * ZoomedCameraController::FocusHeight, 1);

    rig.cameras.RequestClearFocus();
    EXPECT_EQ(rig.cameras.LastFocusTarget, nullptr);
    EXPECT_TRUE(rig.controller->IsActive());
    EXPECT_FALSE(rig.zoomedController->IsActive());
    // The controllers swap at once, but the render camera picks its live camera during a step.
    rig.engine.Step();
    EXPECT_EQ(rig.render->Live(), rig.main);
}

TEST(CamerasController, AFollowedTargetStaysInPlaceOnThePictureAsItMoves) {
    Rig rig;
    Node& visitorNode = rig.scene->AddChild("visitor");
    FocusTarget visitor(visitorNode);
    visitor.follow = true;
    // Focuses the target itself, so no key has to be registered with the coordinator.
    rig.cameras.CallFocusOn(&visitor);
    for (int i = 0; i < 60; ++i) {
        visitorNode.SetWorldPosition({i * 0.1f, 0, i * 0.05f});
        rig.engine.Step();
    }
    // Measured straight after the last move, with no time to settle. A camera that trailed its
    // target would miss the one-pixel tolerance.
    const ScreenPoint shown = rig.render->WorldToScreen(visitorNode.WorldPosition());
    EXPECT_NEAR(shown.position.x, Viewport.x / 2, 1);
    EXPECT_NEAR(shown.position.y, Viewport.y * ZoomedCameraController::FocusHeight, 1);
}

TEST(CamerasController, AnUnknownKeyLeavesTheCameraAsItWas) {
    Rig rig;
    // No target was registered for this truck, so the lookup fails. The main camera must stay
    // active, and the one error noted below is expected.
    rig.cameras.CallFocusOn(FocusableObjectInfo{TruckId::Truck2});
    EXPECT_TRUE(rig.controller->IsActive());
    EXPECT_EQ(rig.cameras.LastFocusTarget, nullptr);
    rig.expectedErrors = 1;
}
