/*
 * Sends event visitors along a short walk and checks their looks, taps, signs and return to the
 * pool. VisitorsScene lays the walk, builds the visitors with their factory, and records what the
 * callbacks report in `arrived`, `taps` and `walkOn`. A visitor stops at a check point and hands
 * over a function; the test has to call it before he goes on and reports his arrival. Dropping the
 * handle or calling GoAway ends his visit.
 */
#include <gtest/gtest.h>

#include "art/models/model_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "factory/common/clickable.h"
#include "factory/movement/human_ai.h"
#include "factory/movement_scene.h"
#include "locations/common/event_visitors_view.h"

namespace {

// Built once and shared by all the scenes. The models follow the order of JobType, and each job is
// cast straight to a VisitorKind, so the two enums must agree in their values.
const std::vector<Model>& Looks() {
    static const std::vector<Model> looks = [] {
        // Static as well, and finished before the list is, so it is destroyed after the models
        // made from it.
        static const ModelKit kit;
        std::vector<Model> byJob;
        for (JobType job : EnumValues<JobType>()) byJob.push_back(kit.Visitor(static_cast<VisitorKind>(job)));
        return byJob;
    }();
    return looks;
}

/// A city with one visitor walk, gate to door, and the scene's visitors over it.
struct VisitorsScene : MovementScene {
    std::vector<Waypoint*> walk = Lane("Walk", {{-12, 0, -10}, {-6, 0, -10}, {0, 0, -10}, {0, 0, -4}});
    CityCoordinatorView& city = scene->Add<CityCoordinatorView>();
    Node& labels = engine.Root().AddChild("Labels");
    Image pixel{1, 1};
    // Points at `pixel`, which therefore has to be declared first and live as long as the sprites
    // do.
    Sprite warning{.image = &pixel, .size = {1, 1}};
    Sprite happy = warning;
    EventVisitorsView::Factory factory{
        [this]() -> EventCharacterView& { return EventCharacterView::Make(*scene, labels, Looks(), warning); },
        EventVisitorsView::PoolSize};
    EventVisitorsView visitors{factory, city.eventCharactersPoints};
    int arrived = 0;
    int taps = 0;
    std::function<void(bool)> walkOn;

    VisitorsScene() {
        labels.Add<Canvas>().Fill();
        city.eventCharactersPoints.push_back({walk.front(), walk.back()});
    }
    std::unique_ptr<IEventVisitor> Send(bool startAtDoor = false, bool tutorial = false) {
        // The callbacks hold `this`, so a visitor must not report to a scene that is gone. The
        // function given at the check point is kept in `walkOn` rather than called, which lets a
        // test hold him there.
        return visitors.Create({
            .connectedEventId = EventId::Event3,
            .job = JobType::Invest,
            .startAtDoor = startAtDoor,
            .checkPointBeforeDoor = tutorial,
            .onCheckPoint = [this](std::function<void(bool)> go) { walkOn = std::move(go); },
            .onArrived = [this] { ++arrived; },
            .onTap = [this] { ++taps; },
        });
    }
    // Goes by IsSpawned because people resting in the pool may be children of the scene too. With
    // two out at once it returns whichever comes first.
    EventCharacterView& View() {
        for (const auto& child : scene->Children()) {
            if (auto* view = child->Get<EventCharacterView>(); view && view->IsSpawned()) return *view;
        }
        throw std::runtime_error("no visitor out");
    }
    void Tap() { View().GetNode().Get<ClickableBehaviour>()->Tap(); }
    // The signs hang under `labels` and not under the person, so they are found by his node's name
    // with "Sign/" and the part after it.
    bool SignShown(const char* part) { return labels.Find(View().GetNode().Name() + "Sign/" + part)->IsActive(); }
    void WalkOnWhenAsked() {
        RunUntil([this] { return walkOn != nullptr; }, 30);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(walkOn);
        walkOn(false);
        // Cleared so that a later wait does not take the old function for a new request.
        walkOn = nullptr;
    }
};

}  // namespace

TEST(EventVisitor, WalksToTheDoorInHisJobsLookAndAnswersTapsOnlyThere) {
    VisitorsScene city;
    auto visitor = city.Send();
    EXPECT_EQ(visitor->ConnectedEventId(), EventId::Event3);
    EventCharacterView& view = city.View();
    EXPECT_TRUE(view.GetNode().Find("Invest")->IsActive());
    EXPECT_FALSE(view.GetNode().Find("TaxInspection")->IsActive());
    city.Run(0.5);
    city.Tap();  // on his way: ignored
    EXPECT_EQ(city.taps, 0);
    city.WalkOnWhenAsked();  // the door is his check point too
    city.RunUntil([&] { return city.arrived > 0; }, 30);
    ASSERT_EQ(city.arrived, 1);
    EXPECT_LT(glm::distance(view.Walker().Position(), city.walk.back()->Position()), 0.5f);
    visitor->SetWarningVisible(true);
    EXPECT_TRUE(city.SignShown("hintObject"));
    city.Tap();
    EXPECT_EQ(city.taps, 1);
    EXPECT_EQ(visitor->FocusTarget()->TargetZoom(), EventCharacterView::FocusZoom);
}

TEST(EventVisitor, TheTutorialVisitorWaitsAStepShortOfTheDoor) {
    VisitorsScene city;
    auto visitor = city.Send(false, true);
    city.RunUntil([&] { return city.walkOn != nullptr; }, 30);
    city.Run(3);  // he waits as long as he is kept
    // walk[2] is the corner at (0, 0, -10), 6 units short of the door at (0, 0, -4).
    EXPECT_LT(glm::distance(city.View().Walker().Position(), city.walk[2]->Position()), 0.5f);
    EXPECT_EQ(city.arrived, 0);
    city.walkOn(true);
    city.RunUntil([&] { return city.arrived > 0; }, 30);
    EXPECT_EQ(city.arrived, 1);
}

TEST(EventVisitor, OneSentToTheDoorStandsThereAtOnce) {
    VisitorsScene city;
    auto visitor = city.Send(true);
    city.WalkOnWhenAsked();
    // No time is run after he is let go, so the arrival must have been reported within that call.
    EXPECT_EQ(city.arrived, 1);
    city.Tap();
    EXPECT_EQ(city.taps, 1);
}

TEST(EventVisitor, LeavesWithAnEmotionAndGoesBackToThePoolOnce) {
    VisitorsScene city;
    auto visitor = city.Send(true);
    city.WalkOnWhenAsked();
    int gone = 0;
    visitor->GoAway(0, &city.happy, [&] {
        ++gone;
        // Destroys the visitor from inside his own callback, so nothing that runs after the
        // callback may rely on him.
        visitor.reset();  // as the controller drops him
    });
    EXPECT_TRUE(city.SignShown("emotionObject"));
    EXPECT_FALSE(city.SignShown("hintObject"));
    city.Tap();  // leaving: ignored
    EXPECT_EQ(city.taps, 0);
    city.RunUntil([&] { return gone > 0; }, 60);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(city.factory.GetPool().SpawnedCount(), 0u);
    city.Run(1);
    EXPECT_EQ(gone, 1);
}

TEST(EventVisitor, AnEmotionHidesAfterTenSecondsAndASecondOneRestartsTheWait) {
    VisitorsScene city;
    auto visitor = city.Send(true);
    city.WalkOnWhenAsked();
    EventEmotionsView& emotions = city.View().Emotions();
    emotions.PlayEmotion(nullptr);  // no picture, no bubble
    EXPECT_FALSE(city.SignShown("emotionObject"));
    emotions.PlayEmotion(&city.happy);
    city.Run(6);
    emotions.PlayEmotion(&city.happy);
    // Twelve seconds after the first emotion but only six after the second: without a restart the
    // bubble would have gone at ten. The next 4.5 seconds make it 10.5 since the second, just past
    // the wait.
    city.Run(6);
    EXPECT_TRUE(city.SignShown("emotionObject"));
    city.Run(4.5);
    EXPECT_FALSE(city.SignShown("emotionObject"));
}

TEST(EventVisitor, TheSceneTakesBackWhoIsOutAndALaterDropDoesNothing) {
    auto city = std::make_unique<VisitorsScene>();
    auto visitor = city->Send();
    city->factory.GetPool().ReturnAll();  // the scene ends
    EXPECT_EQ(city->factory.GetPool().SpawnedCount(), 0u);
    // The handle outlives the visit; it now answers None instead of the event it was sent for.
    EXPECT_EQ(visitor->ConnectedEventId(), EventId::None);
    // Declared after `city`, so this handle is dropped while the scene still exists.
    auto next = city->Send();  // the same person, out again for someone else
    visitor.reset();           // the stale one does not send him home
    EXPECT_EQ(city->factory.GetPool().SpawnedCount(), 1u);
}
