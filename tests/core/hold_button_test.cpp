/*
 * Drives a hold-to-repeat button step by step and counts its clicks, then checks a pool that hands
 * out components of one node. A short press clicks on release, while a long one clicks during the
 * hold and not on release. Time moves only through engine steps, so the machine's speed does not
 * matter.
 */
#include "core/utils/hold_button.h"

#include <gtest/gtest.h>

#include "core/utils/component_pool.h"
#include "engine/engine.h"

namespace {

struct HoldButtonTest : ::testing::Test {
    Engine engine{{}};
    HoldButton& button = engine.Root().AddChild("button").Add<HoldButton>();
    int clicks = 0;
    // Declared after the engine and the counter, so it is destroyed before either of them.
    Subscription counting = button.Clicked().Subscribe([this] { ++clicks; });

    void Hold(double seconds) {
        // Takes 60 steps as one second. Adding 0.5 rounds to the nearest step, so 0.3 s is 18
        // steps even if the product falls just below 18.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step();
    }
};

}  // namespace

TEST_F(HoldButtonTest, AShortPressClicksOnceOnRelease) {
    button.OnPointerDown();
    Hold(0.3);
    EXPECT_EQ(clicks, 0);
    button.OnPointerUp();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldButtonTest, HoldingRepeatsEveryTenthAfterHalfASecond) {
    button.OnPointerDown();
    Hold(0.45);
    EXPECT_EQ(clicks, 0);
    Hold(0.1);
    EXPECT_EQ(clicks, 1);
    Hold(0.5);
    // The hold has lasted 1.05 s: clicks at 0.5, 0.6, 0.7, 0.8, 0.9 and 1.0 s make six.
    EXPECT_EQ(clicks, 6);
    button.OnPointerUp();
    Hold(0.5);
    EXPECT_EQ(clicks, 6);  // nothing on release, nothing after
}

TEST_F(HoldButtonTest, StopsWhenNotInteractableAndIgnoresAReleaseWithoutPress) {
    button.OnPointerDown();
    Hold(0.6);
    int held = clicks;
    button.SetInteractable(false);
    Hold(0.5);
    EXPECT_EQ(clicks, held);
    button.OnPointerUp();

    button.SetInteractable(true);
    button.OnPointerUp();  // its press went to another control
    EXPECT_EQ(clicks, held);
    button.SetInteractable(false);
    button.OnPointerDown();
    button.OnPointerUp();
    EXPECT_EQ(clicks, held);
}

namespace {
struct Source : Component {};
}  // namespace

TEST(ComponentPool, ReusesReleasedComponentsAndAddsWhenEmpty) {
    Engine engine({});
    Node& owner = engine.Root().AddChild("sounds");
    ComponentPool<Source> pool(owner, 2);
    EXPECT_EQ(owner.Components().size(), 2u);

    Source& first = pool.Get();
    Source& second = pool.Get();
    EXPECT_NE(&first, &second);
    Source& third = pool.Get();  // none spare: a new one
    EXPECT_EQ(owner.Components().size(), 3u);
    pool.Release(second);
    EXPECT_EQ(&pool.Get(), &second);
    (void)third;
}
