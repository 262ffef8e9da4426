/*
 * Feeds raw finger, wheel and text events to the engine's input and checks who hears what. Events
 * are only queued when sent; Engine::Step works through them, so the expectations on their effects
 * come after a step. A press is offered to the interface first, and what it declines becomes touch
 * actions for the world. The fixture logs the interface's side in ui.calls and the world's side in
 * heard, pans and pinches, and the order of the entries is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace {

// An interface with one button in a rectangle and one list in another.
struct FakeUi : UiInput {
    // The two rectangles are far apart, and the tests use points such as (300, 300), outside both,
    // for input meant for the world.
    glm::vec2 buttonMin{0, 0};
    glm::vec2 buttonMax{100, 100};
    glm::vec2 listMin{0, 500};
    glm::vec2 listMax{100, 600};
    std::vector<std::string> calls;

    static bool Inside(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    // The result decides who owns the finger: (50, 50) is on the button, so it is logged and
    // taken, while (300, 300) returns false, leaves no entry and goes on to the world.
    bool Press(int, glm::vec2 pixel) override {
        const bool taken = IsOver(pixel);
        if (taken) calls.push_back("press");
        return taken;
    }
    // These three log without checking the position, because a finger whose press was taken
    // belongs to the interface even after it slides off the button.
    void Move(int, glm::vec2) override { calls.push_back("move"); }
    void Release(int, glm::vec2) override { calls.push_back("release"); }
    void Cancel(int) override { calls.push_back("cancel"); }
    bool Wheel(glm::vec2 pixel, float) override {
        const bool over = Inside(pixel, listMin, listMax);
        if (over) calls.push_back("scroll");
        return over;
    }
    void Type(std::string_view text) override { calls.push_back(std::string(text)); }
    // Covers the button but not the list, so the list takes the wheel and never a press.
    bool IsOver(glm::vec2 pixel) const override { return Inside(pixel, buttonMin, buttonMax); }
};

// Records what the world hears.
struct InputTest : ::testing::Test {
    // Member order matters: input refers into engine, and uiSeat is made from ui. Destruction runs
    // backwards, so the subscriptions go before the vectors their handlers write to.
    Engine engine{{}};
    Input& input = engine.GetInput();
    FakeUi ui;
    Subscription uiSeat = input.SetUi(ui);
    std::vector<std::string> heard;
    std::vector<glm::vec2> pans;
    std::vector<Pinch> pinches;
    Subscriptions subscriptions;

    InputTest() {
        input.SetPixelsPerUnit(2);  // so the slop is 44 pixels
        const TouchActions& touch = input.Touch();
        // Builds a handler that logs a fixed label. Its generic parameter lets one helper serve
        // actions that carry different values.
        auto note = [this](const char* what) { return [this, what](const auto&) { heard.push_back(what); }; };
        subscriptions += touch.panPress.started.Subscribe(note("press"));
        subscriptions += touch.panPress.canceled.Subscribe(note("release"));
        subscriptions += touch.secondaryContact.started.Subscribe(note("second"));
        subscriptions += touch.secondaryContact.canceled.Subscribe(note("second up"));
        subscriptions += touch.tapped.Subscribe(note("tap"));
        subscriptions += touch.pan.performed.Subscribe([this](glm::vec2 delta) { pans.push_back(delta); });
        subscriptions += touch.pinch.performed.Subscribe([this](const Pinch& pinch) { pinches.push_back(pinch); });
    }
    void Send(InputEvent::Type type, int finger, glm::vec2 at, float wheel = 0) {
        input.Queue(InputEvent{.type = type, .finger = finger, .position = at, .wheel = wheel});
    }
    void Down(int finger, glm::vec2 at) { Send(InputEvent::Type::FingerDown, finger, at); }
    void Move(int finger, glm::vec2 at) { Send(InputEvent::Type::FingerMove, finger, at); }
    void Up(int finger, glm::vec2 at) { Send(InputEvent::Type::FingerUp, finger, at); }
};

}  // namespace

TEST_F(InputTest, APressThatStaysInsideTheSlopIsATapAndOneThatLeavesItIsADrag) {
    Down(0, {300, 300});
    engine.Step();
    Move(0, {330, 320});  // 36 pixels: inside
    engine.Step();
    Up(0, {330, 320});
    engine.Step();
    // The release is heard before the tap, and the tap comes only once the finger is up.
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "tap"}));
    EXPECT_TRUE(pans.empty());

    heard.clear();
    Down(1, {300, 300});
    engine.Step();
    Move(1, {340, 320});
    Move(1, {360, 330});  // two moves in a step are heard once, where the finger ends
    engine.Step();
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_TRUE(input.Fingers()[0].moved);
    Move(1, {350, 330});  // back inside the slop: still a drag
    engine.Step();
    Up(1, {350, 330});
    engine.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
    // Each pan is the finger's movement since the step before: (300, 300) to (360, 330) gives (60,
    // 30), with the distance inside the slop included, and the way back to (350, 330) gives (-10,
    // 0).
    EXPECT_EQ(pans, (std::vector<glm::vec2>{{60, 30}, {-10, 0}}));
}

TEST_F(InputTest, AMousePressAndReleaseIsOneFingerWithNoHover) {
    Move(0, {300, 300});  // the mouse moving with no button held
    engine.Step();
    EXPECT_TRUE(input.Fingers().empty());
    Down(0, {300, 300});
    Up(0, {300, 300});  // a quick click inside one step still counts
    engine.Step();
    ASSERT_EQ(input.Fingers().size(), 1u);
    // An ended finger stays listed for the step in which it ended, so code that polls can still
    // see the click; the next step removes it.
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Ended);
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "tap"}));
    engine.Step();
    EXPECT_TRUE(input.Fingers().empty());
    EXPECT_EQ(input.Primary(), nullptr);
}

TEST_F(InputTest, TwoFingersPinchFromTheirDistanceAndNeitherTaps) {
    Down(0, {300, 300});
    Down(1, {400, 300});
    engine.Step();
    EXPECT_EQ(input.Secondary()->id, 1);
    Move(1, {500, 300});
    engine.Step();
    ASSERT_EQ(pinches.size(), 1u);
    // The distance grows from 100 to 200 pixels, hence factor 2 and spread 100, and the centre is
    // the midpoint of 300 and 500. Moving finger 0 to 400 then halves the distance again.
    EXPECT_FLOAT_EQ(pinches[0].factor, 2);
    EXPECT_FLOAT_EQ(pinches[0].spread, 100);
    EXPECT_EQ(pinches[0].centre, glm::vec2(400, 300));
    Move(0, {400, 300});
    engine.Step();
    EXPECT_FLOAT_EQ(pinches[1].factor, 0.5f);
    Up(1, {500, 300});
    Up(0, {400, 300});
    engine.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "second", "second up", "release"}));
}

TEST_F(InputTest, TheInterfaceGetsAPressFirstAndATakenPressNeverReachesTheWorld) {
    Down(0, {50, 50});    // on the button
    // With finger 0 held by the interface, finger 1 counts as the first one, so the world hears
    // "press" and not "second".
    Down(1, {300, 300});  // beside it: the world's primary finger
    engine.Step();
    Move(0, {200, 50});
    engine.Step();
    Up(0, {200, 50});
    Up(1, {300, 300});
    engine.Step();
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"press", "move", "release"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "tap"}));
    EXPECT_TRUE(pans.empty());
    EXPECT_TRUE(input.IsOverUi({10, 10}));

    // Losing focus cancels every finger: no tap, and the widget hears a cancel.
    heard.clear();
    ui.calls.clear();
    Down(0, {50, 50});
    Down(1, {300, 300});
    engine.Step();
    // Finger 1 has not moved, so lifting it would have been a tap; cancelling gives the release
    // alone.
    input.CancelAll();
    engine.Step();
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"press", "cancel"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
}

TEST_F(InputTest, TheWheelScrollsAListUnderThePointerAndOtherwiseActsAsAPinchAndTextGoesToTheInterface) {
    Send(InputEvent::Type::Wheel, 0, {50, 550}, 2);
    engine.Step();
    EXPECT_EQ(ui.calls, std::vector<std::string>{"scroll"});
    EXPECT_TRUE(pinches.empty());
    Send(InputEvent::Type::Wheel, 0, {300, 300}, 2);
    engine.Step();
    ASSERT_EQ(pinches.size(), 1u);
    // The factor applies once per wheel unit, so a wheel of 2 squares it. The spread is converted
    // to pixels: 2 wheel units times WheelSpreadUnits times 2 pixels per unit.
    EXPECT_FLOAT_EQ(pinches[0].factor, Input::WheelFactor * Input::WheelFactor);
    EXPECT_FLOAT_EQ(pinches[0].spread, 2 * Input::WheelSpreadUnits * 2);
    EXPECT_EQ(pinches[0].centre, glm::vec2(300, 300));

    input.Queue(InputEvent{.type = InputEvent::Type::Text, .text = "Ace"});
    engine.Step();
    EXPECT_EQ(ui.calls.back(), "Ace");
}
