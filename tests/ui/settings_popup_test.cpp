/*
 * Drives the settings and rate-us popups with taps and drags, then reads the results from the
 * SoundsManager's volumes, the store's float map, the recorded analytics events and the list of
 * opened links. A test makes a MemoryStore first and lends it to a SettingsUi, which sets up the
 * sounds over it and opens the settings popup at once. Two SettingsUi, one after the other over
 * one store, play a restart of the game. The rate-us test closes the settings popup and shows its
 * own in the same fixture.
 */
#include <gtest/gtest.h>

#include "core/sound/sounds_manager.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "engine/ports/settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/rate_us/rate_us_popup_template.h"
#include "ui/screens/settings/settings_popup_presenter.h"
#include "ui/screens/settings/settings_popup_template.h"

namespace {

/// The phone's store of settings, kept between runs.
struct MemoryStore final : KeyValueStore {
    // The transparent comparator lets GetFloat search with a string_view without building a
    // string; SetFloat still has to build one for operator[].
    std::map<std::string, float, std::less<>> floats;
    float GetFloat(std::string_view key, float fallback) const override {
        const auto found = floats.find(key);
        return found == floats.end() ? fallback : found->second;
    }
    // Integers are not kept: reading gives the fallback and writing does nothing, so floats alone
    // pass from one SettingsUi to the next.
    int GetInt(std::string_view, int fallback) const override { return fallback; }
    void SetFloat(std::string_view key, float value) override { floats[std::string(key)] = value; }
    void SetInt(std::string_view, int) override {}
    void Save() override {}
};

/// A short silence for every key, so that the sounds manager plays anything asked of it.
AudioAssets Silence() {
    AudioAssets assets;
    // One clip of 441 zero samples is shared by the MadeClip of each key.
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(441, 0);
    for (AudioKey key : EnumValues<AudioKey>()) assets.audioByKey.push_back({key, std::make_shared<MadeClip>(clip)});
    return assets;
}

// Opens the settings popup in its constructor, so a test's analytics begin with "settings_opened".
struct SettingsUi : PanelFixture {
    // A reference, so that what the popup stores outlives this fixture; the test must declare the
    // store before it.
    MemoryStore& store;
    Settings settings{.versionInfo = "1.4.2",
                      .applicationId = "org.example.rivetwing",
                      .storePageUrl = "https://store.example.org/app/",
                      .policyUrl = "https://example.org/privacy",
                      .supportEmail = "support@example.org"};
    // Stands below `settings` because members are initialised in the order of declaration and the
    // model is given that one.
    SettingsPopupModel model{.urlOpener = urls, .settings = settings};

    explicit SettingsUi(MemoryStore& stored) : store(stored) {
        // The sounds manager gets its store, and one engine step, before the popup is shown; the
        // restart test relies on the stored volumes being in place by then.
        engine.Root().AddChild("SoundsManager").Add<SoundsManager>().Construct(Silence(), store);
        engine.Step();
        templates[ScreenName::SettingsPopup] = [this](Node& root) { BuildSettingsPopup(root, theme, model); };
        Show(ScreenName::SettingsPopup);
    }
    // Looked up on each call, so that it also works after the popup was closed and shown again.
    Slider& Music() { return Find<Slider>(ScreenName::SettingsPopup, "musicVolumeSlider"); }
    Slider& Sounds() { return Find<Slider>(ScreenName::SettingsPopup, "soundsVolumeSlider"); }
    /// Drags a slider's finger to a share of its width.
    void Drag(Slider& slider, float share) {
        // The press lands on the middle and the finger then moves to the share: on a slider from x
        // = 100 to 300, a share of 0.9 ends at 280. A share of 0.5 ends where it began, so the
        // test then relies on the press alone to set the value.
        const Rect& rect = slider.ScreenRect();
        const glm::vec2 at{rect.min.x + share * rect.Size().x, rect.Center().y};
        engine.Ui().Press(0, rect.Center());
        engine.Ui().Move(0, at);
        engine.Ui().Release(0, at);
        Wait(0.1);
    }
    void Close() {
        TapOn(ScreenName::SettingsPopup, "closeButton");
        Wait(0.5);
    }
};

}  // namespace

TEST(SettingsPopup, SlidersActAtOnceAndSurviveARestart) {
    MemoryStore stored;
    {
        // The inner scope destroys this fixture and its engine before the second one is built over
        // the same store.
        SettingsUi ui(stored);
        EXPECT_FLOAT_EQ(ui.Music().Value(), 0);
        ui.Drag(ui.Music(), 0.5f);
        // The slider runs from -40 to 0, so its middle is -40 + 0.5 * 40 = -20.
        EXPECT_NEAR(SoundsManager::MusicVolume(), -20, 1);  // before the popup closes
        EXPECT_NEAR(stored.floats["Music"], -20, 1);
        ui.Drag(ui.Sounds(), 0.0f);
        EXPECT_EQ(SoundsManager::SoundsVolume(), -80);  // the bottom of the slider is off
        ui.Close();
        EXPECT_FALSE(ui.IsOpen(ScreenName::SettingsPopup));
    }
    SettingsUi again(stored);  // a new run reads what was stored
    EXPECT_NEAR(again.Music().Value(), -20, 1);
    // The sounds were switched off at -80, which lies below the slider's range, so it stands at
    // its lowest value, -40.
    EXPECT_FLOAT_EQ(again.Sounds().Value(), -40);
    EXPECT_NEAR(SoundsManager::MusicVolume(), -20, 1);  // showing the volumes changed none
}

TEST(SettingsPopup, AnalyticsHearOfChangedVolumesOnClosing) {
    MemoryStore stored;
    SettingsUi ui(stored);
    ui.Drag(ui.Music(), 0.5f);
    ui.Drag(ui.Sounds(), 0.0f);
    // Both volumes have moved by now, yet only the opening is reported: a drag sends no event of
    // its own.
    ASSERT_EQ(ui.analytics.Names(), std::vector<std::string>{"settings_opened"});
    ui.Close();
    // Sound comes before music although music was dragged first. The assertion also guards the
    // indexing of events 1 and 2 below.
    ASSERT_EQ(ui.analytics.Names(), (std::vector<std::string>{"settings_opened", "sound", "music"}));
    EXPECT_EQ(ui.analytics.events[1].parameters["value"], "off");
    EXPECT_EQ(ui.analytics.events[2].parameters["value"], "on");

    // Moving back to the value at opening counts as no change.
    ui.Show(ScreenName::SettingsPopup);
    // Taken after the first drag, so it is the value of this second opening, about -20, and not
    // the 0 of the first.
    const float music = SoundsManager::MusicVolume();
    ui.Drag(ui.Music(), 0.9f);
    ui.Drag(ui.Music(), 0.5f);
    // Exact equality is meant: equal shares give equal pixels, and the check on closing is worth
    // something only if the value really came back.
    ASSERT_EQ(SoundsManager::MusicVolume(), music);
    ui.Close();
    EXPECT_EQ(ui.analytics.Names().back(), "settings_opened");
}

// The support link percent-encodes its subject and body: a space becomes %20, "+" %2B, "&" %26 and
// "=" %3D. A bare "&" would end the body and begin another field of the link.
TEST(SettingsPopup, LinksGoToTheUrlOpener) {
    MemoryStore stored;
    SettingsUi ui(stored);
    EXPECT_EQ(ui.Find<TextWidget>(ScreenName::SettingsPopup, "version").Text(), "Version 1.4.2");
    ui.TapOn(ScreenName::SettingsPopup, "privacyPolicyButton");
    ui.TapOn(ScreenName::SettingsPopup, "contactUsButton");
    ASSERT_EQ(ui.urls.opened.size(), 2u);
    EXPECT_EQ(ui.urls.opened[0], "https://example.org/privacy");
    EXPECT_EQ(ui.urls.opened[1],
              "mailto:support@example.org?subject=Technical%20Support&body=Game%20Version%3A%201.4.2");
    EXPECT_EQ(ui.analytics.Names().back(), "contact_us");
    // A version with reserved characters stays inside the body.
    EXPECT_EQ(SettingsPopupPresenter::SupportMailLink("a@example.org", "2.0+b&c=d"),
              "mailto:a@example.org?subject=Technical%20Support&body=Game%20Version%3A%202.0%2Bb%26c%3Dd");
    Shots::Save(ui.engine, "settings_popup");
    ExpectTextsFit(ui.Screen(ScreenName::SettingsPopup));
}

TEST(RateUsPopup, YesOpensTheStoreAndIsRememberedWhileNoAndCloseOnlyClose) {
    struct Case {
        std::string button;
        std::string answer;
    };
    // Each button gets its own store, fixture and game state, so an answer cannot leak into the
    // next case. The close button is expected to report the same "no" as the no button.
    for (const Case& c : {Case{"yesButton", "yes"}, Case{"noButton", "no"}, Case{"closeButton", "no"}}) {
        MemoryStore stored;
        SettingsUi ui(stored);
        GameStateModel state;
        GameActionsListenerDataProxy actions;
        actions.SetGameState(state);
        // Captures this pass's locals by reference, so the popup may be built only while they
        // live.
        ui.templates[ScreenName::RateUsPopup] = [&](Node& root) {
            BuildRateUsPopup(root, ui.theme, actions, ui.urls, ui.settings);
        };
        // The constructor left the settings popup open; it has to go before the rate-us popup is
        // shown alone.
        ui.Close();
        ui.urls.opened.clear();
        ui.Show(ScreenName::RateUsPopup);
        EXPECT_EQ(ui.analytics.Names().back(), "rateus_opened");
        if (c.answer == "yes") Shots::Save(ui.engine, "rate_us_popup");
        ExpectTextsFit(ui.Screen(ScreenName::RateUsPopup));

        ui.TapOn(ScreenName::RateUsPopup, c.button);
        ui.Wait(0.5);
        EXPECT_EQ(ui.analytics.events.back().name, "rateus_result") << c.button;
        EXPECT_EQ(ui.analytics.events.back().parameters["value"], c.answer) << c.button;
        const bool yes = c.answer == "yes";
        // The opened address is storePageUrl with applicationId put straight behind it, so the
        // setting must end with its slash.
        EXPECT_EQ(ui.urls.opened, yes ? std::vector<std::string>{"https://store.example.org/app/org.example.rivetwing"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(actions.IsActionCompleted(GameActionId::PositiveRateUsAnswered), yes) << c.button;
        EXPECT_FALSE(ui.IsOpen(ScreenName::RateUsPopup)) << c.button;
    }
}
