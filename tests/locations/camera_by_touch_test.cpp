/*
 * Works a location's camera with finger events and checks what ground it then shows. The fixture
 * builds a whole FactoryScene for each rig from AllRigs and reaches the camera through the main
 * controller. Drag and Pinch turn gestures into events, and Finger runs one engine step per call,
 * so the number of moves in a gesture also sets its speed. GroundAt and ShowsOnlyTheWorld turn the
 * camera's pose back into world ground for the checks.
 */
#include <gtest/gtest.h>

#include "factory/camera/camera_ground.h"
#include "factory/camera/main_camera_controller.h"
#include "factory/rooms/rooms.h"
#include "locations/location_rigs.h"

namespace {

using Type = InputEvent::Type;

/// A location's camera worked by fingers on the picture, as a player works it.
class CameraByTouch : public testing::TestWithParam<Rig> {
protected:
    // The rig prepares the player data first, because the scene is built from that data.
    CameraByTouch() {
        GetParam().At(data);
        scene = std::make_unique<FactoryScene>(test, data, GetParam().rig());
        controller = scene->root.GetInChildren<MainCameraController>();
        main = controller->GetNode().Get<VirtualCamera>();
        viewport = scene->location->RenderCamera().Viewport();
    }
    const CameraPlan& Plan() const { return GetParam().rig().scene.Plan().camera; }
    // Callers must pass a pixel that lies over ground, as there is no point to return otherwise.
    glm::vec3 GroundAt(glm::vec2 pixel) const { return *camera_ground::At(main->Pose(), viewport, pixel); }
    /// A finger from `from` to `to` in `steps` even steps, not lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        scene->Finger(Type::FingerDown, from);
        // Counting from 1 makes the first move leave `from`, and the last, with i equal to steps,
        // land on `to`.
        for (int i = 1; i <= steps; ++i) scene->Finger(Type::FingerMove, glm::mix(from, to, float(i) / steps));
    }
    /// Two fingers about `centre`, from `from` to `to` pixels apart.
    void Pinch(glm::vec2 centre, float from, float to) {
        const glm::vec2 half{0.5f, 0};
        scene->Finger(Type::FingerDown, centre - half * from, 0);
        scene->Finger(Type::FingerDown, centre + half * from, 1);
        for (int i = 1; i <= 20; ++i) {
            const float apart = glm::mix(from, to, float(i) / 20);
            // Only queued, so that this move and the other finger's are taken in the same step. A
            // step between them would show the camera a pinch with one finger moved and its
            // midpoint off centre.
            test.engine.GetInput().Queue({.type = Type::FingerMove, .finger = 0, .position = centre - half * apart});
            scene->Finger(Type::FingerMove, centre + half * apart, 1);
        }
        scene->Finger(Type::FingerUp, centre - half * to, 0);
        scene->Finger(Type::FingerUp, centre + half * to, 1);
    }
    bool ShowsOnlyTheWorld() const {
        // If there is no ground rectangle to compare, the answer is false.
        const auto seen = camera_ground::Seen(main->Pose(), viewport);
        const float slack = 1e-2f;
        return seen && seen->min.x >= Plan().worldMin.x - slack && seen->min.y >= Plan().worldMin.y - slack &&
               seen->max.x <= Plan().worldMax.x + slack && seen->max.y <= Plan().worldMax.y + slack;
    }

    // The engine and the data are declared before the scene so that they outlive it: the scene's
    // destructor still steps this engine.
    TestEngine test;
    PlayerData data;
    std::unique_ptr<FactoryScene> scene;
    MainCameraController* controller = nullptr;
    VirtualCamera* main = nullptr;
    glm::vec2 viewport{0};
};

TEST_P(CameraByTouch, ADragKeepsTheGroundUnderTheFingerAndAFlickGlidesToAStop) {
    // The finger travels about 126 pixels in 12 moves, some 10.5 a step, and lifts without a
    // pause, which gives the camera speed to glide on with.
    const glm::vec2 from = viewport * 0.5f, to = from + glm::vec2(-40, -120);
    const glm::vec3 touched = GroundAt(from);
    Drag(from, to, 12);
    EXPECT_NEAR(GroundAt(to).x, touched.x, 1e-2f);
    EXPECT_NEAR(GroundAt(to).z, touched.z, 1e-2f);
    scene->Finger(Type::FingerUp, to);
    ASSERT_TRUE(controller->IsGliding());
    const glm::vec3 released = main->followOffset;
    test.Run(5);
    EXPECT_FALSE(controller->IsGliding());
    EXPECT_GT(glm::distance(main->followOffset, released), 0.5f) << "it glided on";
    EXPECT_TRUE(ShowsOnlyTheWorld());
}

TEST_P(CameraByTouch, FlicksTowardsEveryCornerNeverShowPastTheWorldsEdges) {
    const glm::vec2 centre = viewport * 0.5f;
    for (const glm::vec2 corner :
         {glm::vec2(0.95f, 0.95f), glm::vec2(0.05f, 0.05f), glm::vec2(0.95f, 0.05f), glm::vec2(0.05f, 0.95f)}) {
        // Each flick starts from where the last one left the camera, so the repeats carry it
        // further towards the same edges.
        for (int flick = 0; flick < 3; ++flick) {
            const glm::vec2 to = corner * viewport;
            Drag(centre, to, 5);
            scene->Finger(Type::FingerUp, to);
            test.Run(1.5);
            ASSERT_TRUE(ShowsOnlyTheWorld()) << "towards " << corner.x << " " << corner.y;
        }
    }
}

TEST_P(CameraByTouch, APinchZoomsWithinTheLocationsSizes) {
    const glm::vec2 centre = viewport * 0.5f;
    const float opening = main->orthographicSize;
    // The picture is 540 wide, so the fingers end 200 pixels either side of 270, at 70 and 470,
    // still on it.
    Pinch(centre, 100, 400);
    EXPECT_LT(main->orthographicSize, opening) << "spread: closer";
    EXPECT_GE(main->orthographicSize, Plan().sizeRange.x - 1e-3f);
    // Repeated to drive the size towards its upper limit, which one pinch alone might not reach.
    for (int i = 0; i < 4; ++i) Pinch(centre, 400, 60);
    EXPECT_GT(main->orthographicSize, opening) << "pinched: farther";
    EXPECT_LE(main->orthographicSize, Plan().sizeRange.y + 1e-3f);
    EXPECT_TRUE(ShowsOnlyTheWorld());
}

TEST_P(CameraByTouch, ATouchedRoomIsShownAboveItsPopup) {
    Node& room = *scene->root.Find(ToString(RoomId::Conveyor));
    ASSERT_TRUE(scene->TouchWorld(room));
    ASSERT_TRUE(scene->services.IsScreenActive(ScreenName::ConveyorPopup));
    EXPECT_EQ(data.cameras.LastFocusTarget, &room.Get<RoomPresenter>()->View());
    // Gives the change of camera time to settle before the room's place on the picture is read.
    test.Run(2);
    const Camera& render = scene->location->RenderCamera();
    ASSERT_NE(render.Live(), main) << "the zoomed camera shows it";
    const auto shown = scene->OnPicture(room.Get<RoomPresenter>()->View().TargetCenter().WorldPosition());
    ASSERT_TRUE(shown);
    EXPECT_GT(shown->y, viewport.y * 0.5f) << "in the upper half, clear of the bottom sheet";
    EXPECT_GT(shown->x, 0);
    EXPECT_LT(shown->x, viewport.x);
}

INSTANTIATE_TEST_SUITE_P(Locations, CameraByTouch, testing::ValuesIn(AllRigs()));

}  // namespace
