/*
 * Simulated finger presses on real themed buttons show what the buttons report: clicks, sounds,
 * hold repeats and the look that follows from their state. A test makes a fixture, asks it for a
 * button in a given state, and gets it back with the click counter and sound list already
 * subscribed and one engine step done, so that it has a screen rectangle to aim at. Presses go to
 * the UI at that rectangle's centre, and waits between them let time pass. The last two tests send
 * no presses and only read texts, colours and sprites after configuring the button.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "screen_fixture.h"

namespace {
// The subscriptions write into the counter and the sound list, so they are declared after both and
// are destroyed before them.
struct ButtonFixture : ScreenFixture {
    Canvas& canvas = screens.AddChild("Canvas").Add<Canvas>();
    int clicks = 0;
    std::vector<AudioKey> sounds;
    Subscriptions wiring;

    ButtonFixture() { canvas.Fill(); }

    // Takes either button type and returns the same type, so callers keep access to members such
    // as HoldStarted. The handlers capture this, which ties them to the fixture's address: it must
    // not be copied or moved once a button is wired.
    template <class B>
    B& Wire(B& button) {
        wiring.Add(button.ButtonClicked.Subscribe([this] { ++clicks; }));
        wiring.Add(button.SoundPlayed.Subscribe([this](AudioKey key) { sounds.push_back(key); }));
        engine.Step();  // laid out
        return button;
    }
    HoldToUpgradeButton& Hold(ButtonState state) {
        return Wire(theme.HoldButton(canvas.GetNode(), "softButton", "Upgrade", state, {400, 150}));
    }
    EnchantedButton& Styled(ButtonState state) {
        return Wire(theme.TextButton(canvas.GetNode(), "button", "Upgrade", state, {400, 150}));
    }
    // Reads the rectangle afresh on each call, so it needs a button that has been through a layout
    // step, as Wire provides.
    static glm::vec2 Middle(const EnchantedButton& button) { return button.GetButton().ScreenRect().Center(); }
    void Press(glm::vec2 at) { engine.Ui().Press(0, at); }
    void Release(glm::vec2 at) { engine.Ui().Release(0, at); }
};
}  // namespace

TEST(HoldToUpgradeButton, ARefusedPressNeverClicksAtItsRelease) {
    ButtonFixture ui;
    auto& button = ui.Hold(ButtonState::Inactive);
    for (int i = 0; i < 2; ++i) {  // twice on one spot, as a player who taps a greyed-out upgrade
        ui.Press(ButtonFixture::Middle(button));
        ui.Wait(0.1);
        ui.Release(ButtonFixture::Middle(button));
        ui.Wait(0.1);
    }
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(ui.sounds, (std::vector{AudioKey::BlockedButton, AudioKey::BlockedButton}));
    EXPECT_FALSE(button.IsHolding());
}

// The first press lasts 0.2 s, shorter than the 0.4 s after which a held button starts clicking by
// itself, so its one click must come from the release.
TEST(HoldToUpgradeButton, ATapClicksOnceAndASlideOffDoesNot) {
    ButtonFixture ui;
    auto& button = ui.Hold(ButtonState::Active);
    const glm::vec2 middle = ButtonFixture::Middle(button);
    ui.Press(middle);
    ui.Wait(0.2);
    ui.Release(middle);
    EXPECT_EQ(ui.clicks, 1);

    // Sets the second press well apart from the first click, so that an unchanged count can be put
    // down to the slide and not to two clicks being too close.
    ui.Wait(0.3);
    ui.Press(middle);
    ui.Wait(0.1);
    // A full height away from the centre is half a height beyond the edge, at whatever scale the
    // canvas is drawn.
    const glm::vec2 outside = middle + glm::vec2{0, button.GetButton().ScreenRect().Size().y};
    ui.engine.Ui().Move(0, outside);
    ui.Release(outside);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(HoldToUpgradeButton, HoldingRepeatsFasterAndFaster) {
    ButtonFixture ui;
    auto& button = ui.Hold(ButtonState::Active);
    int started = 0;
    Subscription holding = button.HoldStarted.Subscribe([&] { ++started; });
    std::vector<double> times;
    // Stamps come from the same clock as pressedAt, so their differences are true delays since the
    // press.
    Subscription stamps = button.ButtonClicked.Subscribe([&] { times.push_back(ui.engine.ScaledTimers().Now()); });
    const double pressedAt = ui.engine.ScaledTimers().Now();
    ui.Press(ButtonFixture::Middle(button));
    ui.Wait(2);
    ui.Release(ButtonFixture::Middle(button));
    // The first click at 0.4 s, then repeats at about 0.725, 0.935, 1.13, 1.31, 1.475, 1.625, 1.76, 1.88, 1.985 s.
    ASSERT_EQ(times.size(), 10u);
    // After the first gap of 0.325 s the gaps start at 0.21 s and shrink by 0.015 s a time: 0.21,
    // 0.195, 0.18 and so on down to 0.105. The next click would come at about 2.075 s, after the
    // release, which is why ten is the exact count. The tolerances grow because small delays add
    // up over the repeats.
    EXPECT_NEAR(times[0] - pressedAt, 0.4, 0.034);
    EXPECT_NEAR(times[1] - pressedAt, 0.725, 0.05);
    EXPECT_NEAR(times[9] - pressedAt, 1.985, 0.1);
    EXPECT_EQ(started, 1);
    // Nine sounds for ten clicks: one click of a hold does not play the hold sound. The release
    // adds no click of its own either, or there would have been eleven stamps.
    EXPECT_EQ(std::count(ui.sounds.begin(), ui.sounds.end(), AudioKey::ButtonHoldToUpgrade), 9);
}

TEST(HoldToUpgradeButton, AHoldStopsWhenTheButtonTurnsInactiveAndIgnoresPressesUntilTheLift) {
    ButtonFixture ui;
    auto& button = ui.Hold(ButtonState::Active);
    ui.Press(ButtonFixture::Middle(button));
    ui.Wait(1);
    button.ConfigureMainButton(ButtonState::Inactive);
    // By now the hold has clicked at about 0.4, 0.725 and 0.935 s, so the baseline is not zero and
    // the second wait would show further repeats.
    const int clicks = ui.clicks;
    ui.Wait(1);
    EXPECT_EQ(ui.clicks, clicks);
    // Turning inactive stops the clicks but does not end the hold; only lifting the finger does.
    EXPECT_TRUE(button.IsHolding());
    ui.Release(ButtonFixture::Middle(button));
    EXPECT_EQ(ui.clicks, clicks);
    EXPECT_FALSE(button.IsHolding());
}

TEST(EnchantedButton, AnInactiveButtonSwallowsItsClickAndClicksAreThrottled) {
    ButtonFixture ui;
    auto& button = ui.Styled(ButtonState::Inactive);
    int owner = 0;
    // The owner's action is separate from the ButtonClicked subscribers. The test counts both to
    // show that they are blocked and throttled together.
    button.SetClickAction([&] { ++owner; });
    ui.Tap(ButtonFixture::Middle(button));
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(ui.sounds, std::vector{AudioKey::BlockedButton});

    button.ConfigureMainButton(ButtonState::Gold);
    ui.Wait(0.3);
    ui.Tap(ButtonFixture::Middle(button));
    ui.Wait(0.15);
    ui.Tap(ButtonFixture::Middle(button));  // within 200 ms of the last: dropped
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(owner, 1);
    EXPECT_EQ(ui.sounds.back(), AudioKey::ButtonGold);
}

TEST(EnchantedButton, ShowsItsEnergyCostInTheColourOfWhatIsAvailable) {
    ButtonFixture ui;
    auto& power = ui.theme.Label(ui.canvas.GetNode(), "power", "", TextSize::Body);
    auto& hint = ui.theme.Label(ui.canvas.GetNode(), "hint", "", TextSize::Small);
    // Put together by hand because this test needs its own hint and power labels among the
    // button's parts.
    auto& button = ui.canvas.GetNode().AddChild("styled").Add<Button>();
    auto& image = ui.theme.ButtonBackground(button.GetNode(), ui.theme.LookSprite(ButtonLook::Navigation));
    auto& label = ui.theme.Label(button.GetNode(), "label", "", TextSize::Button);
    auto& styled = button.GetNode().Add<EnchantedButton>(EnchantedButton::Parts{button, image, label, &hint, &power},
                                                         ui.theme.Sprites(), ui.theme.Materials());
    // No state and no hint are given: the button then takes the Active sprite and hides the hint
    // label. A cost of 2 against 5 available is affordable, hence green.
    styled.ConfigureView({.mainText = "2.31K", .requiredEnergy = BigAmount(2), .availableEnergy = BigAmount(5)});
    EXPECT_EQ(power.Text(), "2<size=40> <sprite=5></size>");
    EXPECT_EQ(power.Style().color, ui.theme.Material(TextMaterialType::Green).face);
    EXPECT_FALSE(hint.GetNode().IsActiveSelf());
    EXPECT_EQ(image.sprite, ui.theme.Sprites().GetButtonSprite(ButtonState::Active));
    // A cost of 9 against 5 available turns the label red, even though the Ads state itself is not
    // a blocked one.
    styled.ConfigureView({.buttonState = ButtonState::Ads,
                          .mainText = "Upgrade",
                          .hintText = "Free",
                          .requiredEnergy = BigAmount(9),
                          .availableEnergy = BigAmount(5)});
    EXPECT_EQ(power.Style().color, ui.theme.Material(TextMaterialType::Red).face);
    EXPECT_EQ(hint.Text(), "Free");
    EXPECT_EQ(image.sprite, ui.theme.Sprites().GetButtonSprite(ButtonState::Ads));
    // A view replaces the one before it as a whole: with no cost given, the label that showed 9 a
    // moment ago is hidden.
    styled.ConfigureView({.mainText = "Max"});
    EXPECT_FALSE(power.GetNode().IsActiveSelf());
}

// A text in its button's own colour would vanish into the face, so it shows white; other colours keep theirs.
TEST(EnchantedButton, KeepsItsTextReadableOnItsOwnColour) {
    ButtonFixture ui;
    auto& button = ui.Styled(ButtonState::Active);
    const TextWidget& label = *button.GetNode().Find("label")->Get<TextWidget>();
    const auto face = [&](TextMaterialType material) { return ui.theme.Material(material).face; };
    const struct {
        ButtonState state;
        TextMaterialType material, shown;
    } cases[] = {
        {ButtonState::Active, TextMaterialType::Green, TextMaterialType::Base},
        {ButtonState::Gold, TextMaterialType::Yellow, TextMaterialType::Base},
        {ButtonState::Ads, TextMaterialType::Purple, TextMaterialType::Base},
        {ButtonState::Active, TextMaterialType::Red, TextMaterialType::Red},  // what the player cannot afford
        {ButtonState::Inactive, TextMaterialType::Gray, TextMaterialType::Gray},
    };
    // One button goes through the cases in turn, so a colour left over from the case before would
    // show up as a failure.
    for (const auto& c : cases) {
        button.ConfigureMainButton(c.state, c.material);
        EXPECT_EQ(label.Style().color, face(c.shown)) << ToString(c.state) << " " << ToString(c.material);
    }
}
