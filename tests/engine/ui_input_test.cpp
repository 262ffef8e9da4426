/*
 * Simulated fingers, wheel turns and typed text go into the interface here, and the cases check
 * which widgets react. A case builds widgets on the fixture's canvas, calls Step so that they get
 * their rectangles, then passes screen pixels, with y growing upwards, to the UserInterface, or
 * queues input events for the next Step to handle. Widgets are sized in canvas units: on the 540
 * by 1170 screen a unit is 0.48 pixels, so distances must be converted before they are compared.
 * Reactions are collected through subscriptions, whose tokens have to live as long as the case
 * needs them.
 */
#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_input.h"
#include "engine/ui/world_label.h"
#include "ui_fixture.h"

namespace {
// Counts the events of one button from the moment it is built. The callbacks hold `this`, so a
// counter must stay where it was made: a copy or a move would leave them adding to the old object.
struct ClickCounter {
    int clicks = 0, presses = 0, releases = 0, exits = 0;
    Subscriptions subscriptions;
    explicit ClickCounter(Button& button) {
        subscriptions += button.Exited.Subscribe([this] { ++exits; });
        subscriptions += button.Clicked.Subscribe([this] { ++clicks; });
        subscriptions += button.Pressed.Subscribe([this] { ++presses; });
        subscriptions += button.Released.Subscribe([this] { ++releases; });
    }
};
}  // namespace

// Takes one button through a series of presses with finger 0. The counters are not reset in
// between, so an expected number includes what the earlier presses added.
TEST(UiInput, AButtonClicksOnlyWhenAnAcceptedPressLiftsOverIt) {
    UiFixture ui;
    auto& button = ui.Add<Button>(ui.Root(), "button", {300, 150});
    ui.engine.Step();
    ClickCounter counter(button);
    UserInterface& input = ui.engine.Ui();
    const glm::vec2 middle = UiFixture::Middle(button);
    // The button is 150 units or 72 pixels high, so its edge is 36 pixels from the middle and 400
    // is well clear of it.
    const glm::vec2 outside = middle + glm::vec2{0, 400};

    ui.Tap(middle);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(counter.releases, 1);

    // Down elsewhere, up over the button.
    EXPECT_FALSE(input.Press(0, outside));
    // A finger that went down elsewhere does not start a press by sliding onto the button, so
    // neither counter moves.
    input.Move(0, middle);
    input.Release(0, middle);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.presses, 1);

    // Down on it, slid off and lifted outside.
    input.Press(0, middle);
    input.Move(0, outside);
    input.Release(0, outside);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.exits, 1);
    // Released comes once for a press even when it ends without a click: one from the tap and one
    // from this slide make 2.
    EXPECT_EQ(counter.releases, 2);

    // Slid off and back: still a click.
    input.Press(0, middle);
    input.Move(0, outside);
    input.Move(0, middle);
    input.Release(0, middle);
    EXPECT_EQ(counter.clicks, 2);

    // Down on it when the game lost focus.
    input.Press(0, middle);
    // Cancel ends the press, so the Release after it has nothing left to click. The button still
    // reports Released: four accepted presses so far, four releases.
    input.Cancel(0);
    input.Release(0, middle);
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_EQ(counter.releases, 4);

    // Down on it while it could not be pressed, lifted after it became interactable again.
    button.interactable = false;
    ui.engine.Step();
    EXPECT_TRUE(input.Press(0, middle));  // taken all the same: nothing behind it reacts
    button.interactable = true;
    ui.engine.Step();
    input.Release(0, middle);
    EXPECT_EQ(counter.clicks, 2);
    // The tap, the slide off, the slide back and the cancelled press make 4. The refused press
    // adds nothing, and making the button interactable before the finger lifts does not turn it
    // into a click.
    EXPECT_EQ(counter.presses, 4);
}

// Goes through the engine's input queue instead of calling the interface directly, because the
// order between widgets and world is decided there.
TEST(UiInput, FingersReachWidgetsBeforeTheWorld) {
    UiFixture ui;
    auto& button = ui.Add<Button>(ui.Root(), "button", {300, 150});
    ui.engine.Step();
    ClickCounter counter(button);
    int worldTaps = 0;
    auto tapped = ui.engine.GetInput().Touch().tapped.Subscribe([&](glm::vec2) { ++worldTaps; });
    const auto tap = [&](glm::vec2 pixel) {
        // Down and up are queued together and handled by the same Step, so a tap that begins and
        // ends within one frame must still count.
        for (auto type : {InputEvent::Type::FingerDown, InputEvent::Type::FingerUp}) {
            InputEvent event{type};
            event.position = pixel;
            ui.engine.GetInput().Queue(event);
        }
        ui.engine.Step();
    };
    tap(UiFixture::Middle(button));
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(worldTaps, 0);
    // The canvas fills the screen but does not catch touches, so a tap beside the button passes
    // through it to the world.
    tap(UiFixture::Middle(button) + glm::vec2{0, 400});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(worldTaps, 1);
}

// Follows one point, the middle of the button behind, while the popup over it is shown, disabled,
// hidden and finally sorted below.
TEST(UiInput, APopupThatBlocksTouchesHidesWhatIsBehindIt) {
    UiFixture ui;
    auto& behind = ui.Add<Button>(ui.Root(), "behind", {300, 150});
    auto& popupCanvas = ui.engine.Root().AddChild("Popup").Add<Canvas>();
    // Above the fixture's canvas, which keeps its default order.
    popupCanvas.sortOrder = 100;
    popupCanvas.Fill();
    auto& screen = ui.Add<Widget>(popupCanvas.GetNode(), "screen");
    screen.Fill();
    // Without this the full-screen widget would let touches through, as a bare canvas does.
    screen.catchesTouches = true;
    auto& group = screen.GetNode().Add<VisibilityGroup>();
    auto& close = ui.Add<Button>(screen.GetNode(), "close", {132, 132});
    close.Anchor({1, 1}, {1, 1}, {-40, -40});
    ui.engine.Step();
    ClickCounter counter(behind);
    UserInterface& input = ui.engine.Ui();

    EXPECT_EQ(input.HitTest(UiFixture::Middle(behind)), &screen);
    EXPECT_EQ(input.HitTest(UiFixture::Middle(close)), &close);
    ui.Tap(UiFixture::Middle(behind));
    EXPECT_EQ(counter.clicks, 0);

    // Not interactable: still in the way, but nothing on it reacts.
    group.interactable = false;
    ui.engine.Step();
    EXPECT_EQ(input.HitTest(UiFixture::Middle(behind)), &screen);
    // A second counter, because the first listens to the button behind and could not tell a dead
    // close button from a blocked one.
    ClickCounter closeCounter(close);
    ui.Tap(UiFixture::Middle(close));
    EXPECT_EQ(closeCounter.clicks, 0);

    group.SetVisible(false);
    ui.engine.Step();
    EXPECT_EQ(input.HitTest(UiFixture::Middle(behind)), &behind);
    // Hiding the group takes its children out of hit testing too, and nothing else lies in that
    // corner.
    EXPECT_EQ(input.HitTest(UiFixture::Middle(close)), nullptr);
    ui.Tap(UiFixture::Middle(behind));
    EXPECT_EQ(counter.clicks, 1);

    // Draw order decides, not creation order.
    group.SetVisible(true);
    // The group is visible again and was created after the button behind, so the lower sort order
    // alone puts it underneath. That the group is still not interactable plays no part: in that
    // state it blocked the same point above.
    popupCanvas.sortOrder = -1;
    ui.engine.Step();
    EXPECT_EQ(input.HitTest(UiFixture::Middle(behind)), &behind);
}

namespace {
/// A scroll view 600 units high over a column of 20 cards 200 high.
struct ListFixture : UiFixture {
    ScrollView* list = nullptr;
    std::vector<Button*> cards;
    Widget* more = nullptr;

    // The base class has already made the canvas when this runs. The closing Step lays everything
    // out, so offsets and card rectangles can be read as soon as the fixture exists.
    ListFixture() {
        list = &Add<ScrollView>(Root(), "list", {800, 600});
        auto& column = Add<Column>(list->GetNode(), "content");
        column.fitHeight = true;
        // The cards are given a width of 0 and get their real one by being stretched across the
        // column.
        column.crossAlign = Align::Stretch;
        list->content = &column;
        for (int i = 0; i < 20; ++i) cards.push_back(&Add<Button>(column.GetNode(), "card", {0, 200}));
        more = &Add<Widget>(list->GetNode(), "more", {800, 40});
        more->Anchor({0.5f, 0}, {0.5f, 0});
        // The list shows this marker while there is content below the view, and it is not part of
        // the scrolled column.
        list->moreAfter = more;
        engine.Step();
    }
    // Moves finger 0 in a straight line with one Step per move, so the list sees the motion spread
    // over time and can measure a speed. No Step follows the release: the caller sees the list as
    // the finger left it.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        UserInterface& input = engine.Ui();
        input.Press(0, from);
        for (int i = 1; i <= steps; ++i) {
            // Counting from 1 to steps makes the last move land exactly on `to`. For 200 pixels in
            // 5 steps the finger moves 40 pixels a step.
            input.Move(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            engine.Step();
        }
        input.Release(0, to);
    }
    // Runs sixty steps for a second, rounding down: 0.5 gives 30 steps.
    void Settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step();
    }
};
}  // namespace

TEST(UiInput, AFlungListCoastsSlowsDownAndStopsInsideItsEnds) {
    ListFixture ui;
    // Twenty cards of 200 make 4000 units, and 600 of them are in view, which leaves 3400 to
    // scroll.
    EXPECT_NEAR(ui.list->MaxOffset().y, 20 * 200 - 600, 0.01f);
    EXPECT_FALSE(ui.list->HasMoreBefore());
    EXPECT_FALSE(ui.more->IsHidden());
    ClickCounter counter(*ui.cards[1]);
    const glm::vec2 start = UiFixture::Middle(*ui.cards[1]);

    // A quick upward flick: 200 pixels in 5 steps.
    ui.Drag(start, start + glm::vec2{0, 200}, 5);
    EXPECT_EQ(counter.clicks, 0);  // the drag took the finger from the card
    // The card loses its click but still hears Released, so it is not left pressed.
    EXPECT_EQ(counter.releases, 1);
    const float released = ui.list->Offset().y;
    // The offset is in units: 200 pixels at 0.48 pixels a unit are about 417.
    EXPECT_NEAR(released, 200 / 0.48f, 1);
    EXPECT_GT(ui.list->Velocity().y, 1000);

    ui.Settle(0.5);
    const float coasting = ui.list->Offset().y;
    EXPECT_GT(coasting, released + 100);
    ui.Settle(5);
    // Compared with exact zero: the coasting has to end, not fade for ever in smaller steps.
    EXPECT_EQ(ui.list->Velocity().y, 0);
    const float settled = ui.list->Offset().y;
    EXPECT_GT(settled, coasting);
    EXPECT_LE(settled, ui.list->MaxOffset().y);
    ui.Settle(1);
    EXPECT_EQ(ui.list->Offset().y, settled);
    EXPECT_TRUE(ui.list->HasMoreBefore());
}

TEST(UiInput, AListPulledPastItsStartSpringsBack) {
    ListFixture ui;
    const glm::vec2 start = UiFixture::Middle(*ui.cards[0]);
    // Downwards from the first card, with the list already at its start, so the whole drag pulls
    // past the end. 300 pixels would be 625 units if the list followed the finger fully.
    ui.Drag(start, start - glm::vec2{0, 300}, 10);
    const float pulled = ui.list->Offset().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300 / 0.48f);  // the pull gives less than the finger moved
    ui.Settle(1);
    EXPECT_EQ(ui.list->Offset().y, 0);
    EXPECT_EQ(ui.list->Velocity().y, 0);
}

TEST(UiInput, TheWheelScrollsTheListUnderThePointerAndClipsIt) {
    ListFixture ui;
    UserInterface& input = ui.engine.Ui();
    const glm::vec2 over = UiFixture::Middle(*ui.list);
    EXPECT_TRUE(input.Wheel(over, -2));
    EXPECT_NEAR(ui.list->Offset().y, 2 * ScrollView::WheelStep, 0.01f);
    // 500 pixels above the list's middle is outside its 288 pixel height, so no widget takes the
    // wheel.
    EXPECT_FALSE(input.Wheel(over + glm::vec2{0, 500}, -2));
    // From 2 wheel steps down, 100 back would lead to 98 before the start. The wheel stops at 0 at
    // once, with no pull past the end as a finger gives.
    EXPECT_TRUE(input.Wheel(over, 100));
    EXPECT_EQ(ui.list->Offset().y, 0);

    // A card scrolled out of the view cannot be touched where it would be.
    ui.engine.Step();
    // The sixth card's middle is 1100 units below the top of a view 600 high, so 500 units or 240
    // pixels under its lower edge.
    const glm::vec2 below = UiFixture::Middle(*ui.cards[5]);
    EXPECT_LT(below.y, ui.list->ScreenRect().min.y);
    EXPECT_NE(input.HitTest(below), ui.cards[5]);
}

TEST(UiInput, ASliderFollowsTheFinger) {
    UiFixture ui;
    auto& slider = ui.Add<Slider>(ui.Root(), "slider", {600, 80});
    slider.min = -40;
    slider.max = 0;
    ui.engine.Step();
    std::vector<float> values;
    auto subscription = slider.ValueChanged.Subscribe([&](float value) { values.push_back(value); });
    const Rect& rect = slider.ScreenRect();
    UserInterface& input = ui.engine.Ui();
    // A quarter of the way from -40 to 0 is -30.
    input.Press(0, {rect.min.x + rect.Size().x * 0.25f, rect.Center().y});
    // 100 pixels past the right end is held at the maximum. The release at the same place changes
    // nothing and so reports nothing, which leaves two values.
    input.Move(0, {rect.max.x + 100, rect.Center().y});
    input.Release(0, {rect.max.x + 100, rect.Center().y});
    EXPECT_EQ(values, (std::vector<float>{-30, 0}));
    // With false the value changes without a ValueChanged event.
    slider.SetValue(-20, false);
    EXPECT_EQ(slider.Value(), -20);
    EXPECT_EQ(values.size(), 2u);
}

TEST(UiInput, ATextInputTakesTypedTextWhileFocused) {
    UiFixture ui;
    auto& field = ui.Add<TextInput>(ui.Root(), "field", {400, 100});
    auto& label = ui.Add<TextWidget>(field.GetNode(), "label");
    label.Fill();
    field.label = &label;
    field.placeholder = "Amount";
    ui.engine.Step();
    std::vector<std::string> changes;
    auto subscription = field.Changed.Subscribe([&](const std::string& text) { changes.push_back(text); });
    UserInterface& input = ui.engine.Ui();

    input.Type("7");  // nothing is focused yet
    EXPECT_EQ(field.Value(), "");
    ui.Tap(UiFixture::Middle(field));
    EXPECT_TRUE(field.IsFocused());
    InputEvent typed{InputEvent::Type::Text};
    // The last two bytes are one accented letter in UTF-8. The backspace below has to remove both,
    // or half a character would stay behind.
    typed.text = "12\xC3\xA9";
    ui.engine.GetInput().Queue(typed);
    ui.engine.Step();
    input.Type("\b");
    input.Type("<b>");
    EXPECT_EQ(field.Value(), "12<b>");
    // Typed angle brackets appear as they are and are not read as markup. Just the first five
    // characters are compared, so the label may show something after the value.
    EXPECT_EQ(label.Text().substr(0, 5), "12<b>");
    EXPECT_EQ(changes, (std::vector<std::string>{"12\xC3\xA9", "12", "12<b>"}));

    ui.Tap(UiFixture::Middle(field) + glm::vec2{0, 400});
    EXPECT_FALSE(field.IsFocused());
    field.SetValue("", false);
    EXPECT_EQ(label.Text(), "Amount");
}

TEST(UiInput, ADropdownOpensOverEverythingAndChoosesAnOption) {
    UiFixture ui;
    auto& dropdown = ui.Add<Dropdown>(ui.Root(), "effects", {500, 100});
    auto& label = ui.Add<TextWidget>(dropdown.GetNode(), "label");
    dropdown.label = &label;
    dropdown.optionStyle.font = &TestFont();
    dropdown.SetOptions({"Income", "Speed", "Capacity"});
    auto& cover = ui.engine.Root().AddChild("Cover").Add<Canvas>();
    cover.sortOrder = 500;
    cover.Fill();
    // Sits in the bottom left corner, 48 pixels square, on a canvas sorted far above the
    // dropdown's.
    ui.Add<Button>(cover.GetNode(), "elsewhere", {100, 100}).Anchor({0, 0}, {0, 0});
    ui.engine.Step();
    // Not a valid index, so a choice of the first option could not pass for no choice.
    int chosen = -1;
    auto subscription = dropdown.Changed.Subscribe([&](int index) { chosen = index; });

    EXPECT_EQ(label.Text(), "Income");
    ui.Tap(UiFixture::Middle(dropdown));
    EXPECT_TRUE(dropdown.IsOpen());
    ui.engine.Step();
    ui.engine.Step();
    // The open list is a child of the canvas, named after the dropdown's node, and an option's
    // node carries the option's text.
    Node* speed = ui.Root().Find("effectsList/options/Speed");
    ASSERT_NE(speed, nullptr);
    const Widget& option = *speed->Get<Widget>();
    EXPECT_LT(option.GetRect().max.y, dropdown.GetRect().min.y);
    ui.Tap(UiFixture::Middle(option));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(label.Text(), "Speed");
    EXPECT_FALSE(dropdown.IsOpen());

    // A tap outside the open list closes it and chooses nothing.
    ui.Tap(UiFixture::Middle(dropdown));
    ui.engine.Step();
    // Lands on the button of the covering canvas, yet it still closes the list.
    ui.Tap({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
}

// Immediate buttons are declared anew in each frame, so a tap between two frames is reported by
// the next call for the same rectangle and must not be repeated by the one after.
TEST(UiInput, ImmediateButtonsReportTheirTapOnce) {
    UiFixture ui({1125, 2000});
    ImmediateGui& gui = ui.engine.Ui().Immediate();
    ImmediateGui::Style style;
    style.font = &TestFont();
    const PixelRect rect{30, 30, 150, 60};  // from the top left
    int taps = 0;
    const auto frame = [&] {
        if (gui.Button(rect, "60 (60)", style)) ++taps;
        ui.engine.Step();
    };
    frame();
    // The rectangle counts y from the top, while fingers count it from the bottom: 60 pixels under
    // the top of a 2000 pixel screen is 1940. The frame before is needed for the interface to know
    // that a button is there.
    EXPECT_TRUE(ui.engine.Ui().Press(0, {100, 2000 - 60}));
    ui.engine.Ui().Release(0, {100, 2000 - 60});
    frame();
    frame();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(ui.engine.Ui().Press(1, {100, 1000}));
    DrawList list;
    ui.engine.Ui().Draw(list);
    EXPECT_FALSE(list.flatBatches.empty());
}

TEST(UiInput, AWorldLabelFollowsItsProjectedPointAndHidesBehindTheCamera) {
    UiFixture ui({540, 1170});
    // Replaces the camera with a plain rule: x and y are already pixels, and a negative z is
    // behind the camera and has no screen point.
    ui.engine.Ui().SetWorldToScreen([](const glm::vec3& point) -> std::optional<glm::vec2> {
        if (point.z < 0) return std::nullopt;
        return glm::vec2{point.x, point.y};
    });
    auto& label = ui.Add<Widget>(ui.Root(), "label", {100, 40});
    auto& follow = label.GetNode().Add<WorldLabel>();
    Node& truck = ui.engine.Root().AddChild("truck");
    truck.SetLocalPosition({270, 500, 0});
    // The offset is added in the world before projecting: 500 + 48 gives the 548 expected below.
    follow.Follow(truck, {0, 48, 0});
    ui.engine.Step();
    EXPECT_NEAR(label.ScreenRect().Center().x, 270, 0.01f);
    EXPECT_NEAR(label.ScreenRect().Center().y, 548, 0.01f);
    EXPECT_FALSE(label.IsHidden());

    truck.SetLocalPosition({270, 500, -1});
    ui.engine.Step();
    EXPECT_TRUE(label.IsHidden());
    // The label outlives the node it follows; the steps after this must cope with the missing
    // target and leave the label hidden.
    truck.Destroy();
    ui.engine.Step();
    ui.engine.Step();
    EXPECT_TRUE(label.IsHidden());
}
