/*
 * Drives pointer hands made by a pooling factory, one following a moving target through a callback
 * and others placed at fixed points, and checks their tapping, movement and return to the pool.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/canvas.h"
#include "screen_fixture.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"

namespace {

struct HandsUi : ScreenFixture {
    // The factory is given the addresses of these sprites, so the pictures are declared before it
    // and destroyed after it.
    SvgPicture up{AssetPath("sprites/pointers/hand_up.svg"), 200};
    SvgPicture press{AssetPath("sprites/pointers/hand_press.svg"), 200};
    SvgPicture ring{AssetPath("sprites/pointers/ring.svg"), 150};
    Node& overlay = engine.Root().AddChild("Hands");
    HandPointersFactory factory{overlay, theme, {&up.sprite, &press.sprite}, ring.sprite};
};

Widget& HandOf(HandPointerView& view) {
    return *view.GetNode().Find("hand")->Get<Widget>();
}

}  // namespace

TEST(HandPointer, TapsEveryHalfSecondAndFollowsItsTarget) {
    HandsUi ui;
    ASSERT_GT(ui.up.image.width, 0);
    glm::vec2 target{300, 900};
    // The callback captures the target by reference, so assigning a new value below is enough to
    // move the hand.
    HandPointerView& hand =
        *ui.factory.Create({.PositionListener = [&](glm::vec2) { return target; }, .CanvasOrder = 2100});
    EXPECT_EQ(hand.GetNode().Get<Canvas>()->sortOrder, 2100);
    EXPECT_EQ(hand.SpriteIndex(), 0);
    // The sprite changes at each half second: index 0 at the start, 1 at 0.55 s and 0 again at
    // 1.05 s.
    ui.Wait(0.55);
    EXPECT_EQ(hand.SpriteIndex(), 1);
    ui.Wait(0.5);
    EXPECT_EQ(hand.SpriteIndex(), 0);
    target = {500, 400};
    ui.Wait(0.05);
    EXPECT_EQ(HandOf(hand).position, target);
}

TEST(HandPointer, AFixedHandGlidesThereAndGoesBackToThePoolOnce) {
    HandsUi ui;
    Handle<HandPointerView> first = ui.factory.Create({.Position = {600, 1200}});
    ui.Wait(0.3);
    EXPECT_EQ(HandOf(*first).position, glm::vec2(600, 1200));
    // Dispose empties the handle, so a plain reference is kept to inspect the pooled view
    // afterwards.
    HandPointerView& view = *first;
    first->Dispose();
    EXPECT_FALSE(first);
    EXPECT_TRUE(view.IsInPool());
    EXPECT_FALSE(view.GetNode().IsActive());
    Handle<HandPointerView> second = ui.factory.Create({.Position = {10, 10}});
    if (auto* stale = first.Get()) stale->Dispose();  // a late owner reaches nothing
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsInPool());
    EXPECT_TRUE(second->GetNode().IsActive());
    std::vector<HandPointerView*> hands;
    for (int i = 0; i < 6; ++i) hands.push_back(ui.factory.Create({}).Get());  // past the five made at first
    // A set drops duplicates, so six entries mean that no view was handed out twice.
    EXPECT_EQ(std::set<HandPointerView*>(hands.begin(), hands.end()).size(), 6u);
}
