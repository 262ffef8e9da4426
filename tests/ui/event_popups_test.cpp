#include <gtest/gtest.h>

#include <cctype>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/ui/text_widget.h"
#include "panel_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/active_event_popup/active_event_popup_template.h"
#include "ui/screens/event_popup/event_popup_presenter.h"
#include "ui/screens/event_popup/event_popup_template.h"
#include "ui/screens/event_results_popup/event_results_popup_presenter.h"
#include "ui/screens/event_results_popup/event_results_popup_template.h"

namespace {

/// Rewarded ads that the test finishes: watched, closed early, or never ready.
struct TestAds {
    // Both callbacks are kept until Finish, so time can pass in a test while the ad is still on
    // screen.
    struct Shown {
        AdsPlacement placement;
        std::function<void()> onRewarded;
        std::function<void()> onEnded;
    };
    bool ready = true;
    std::vector<Shown> showing;
    int shown = 0;
    void Show(AdsPlacement placement, std::function<void()> onRewarded, std::function<void()> onEnded) {
        // Counts requests, including those that come while no ad is ready.
        ++shown;
        if (!ready) {
            // With no ad ready, the end is reported at once and the reward never is, so the caller
            // is not left waiting.
            if (onEnded) onEnded();
            return;
        }
        showing.push_back({placement, std::move(onRewarded), std::move(onEnded)});
    }
    // Finishes the ad that was shown first, and needs at least one to be showing. The reward, if
    // earned, is reported before the end.
    void Finish(bool watched) {
        // Taken out of the list before its callbacks run, so a callback may show another ad and
        // grow the list without disturbing this one.
        Shown ad = std::move(showing.front());
        showing.erase(showing.begin());
        if (watched && ad.onRewarded) ad.onRewarded();
        if (ad.onEnded) ad.onEnded();
    }
};

// Works on a copy, so the loaded balances that other tests share keep their own times. With three
// minutes for every effect, a test knows that a bonus lasts 180 seconds.
GameBalances BalancesWithTimedEvent() {
    GameBalances balances = LoadedBalances();
    for (auto& event : balances.eventsData.Events) {
        for (auto* variants : {&event.PositiveVariants, &event.NegativeVariants}) {
            for (auto& variant : *variants) {
                for (auto& effect : variant.Effects) effect.MinutesTime = 3;
            }
        }
    }
    return balances;
}

/// The file name of a member: `TaxInspection` is "tax_inspection".
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            // Without this check a name would start with an underscore. Each further capital gets
            // one, so "ABTest" would become "a_b_test".
            if (!snake.empty()) snake += '_';
            snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            snake += c;
        }
    }
    return snake;
}

/// The theme's sprites with the visitors' portraits and job badges, as the app loads them.
struct EventArt {
    // Owns the pictures that the sprite table points into. Each has its own allocation, so the
    // pointers stay valid when the vector grows, but the table must not be used after this object
    // is gone.
    std::vector<std::unique_ptr<SvgPicture>> pictures;
    SpritesAssets sprites;
    explicit EventArt(const SpritesAssets& theme) : sprites(theme) {
        std::vector<ValueByKey<JobType, JobIcons>> jobs;
        for (JobType job : EnumValues<JobType>()) {
            const std::string file = SnakeCase(ToString(job)) + ".svg";
            const auto& person =
                *pictures.emplace_back(std::make_unique<SvgPicture>(AssetPath("sprites/visitors/" + file), 256));
            const auto& badge =
                *pictures.emplace_back(std::make_unique<SvgPicture>(AssetPath("sprites/jobs/" + file), 128));
            EXPECT_GT(person.image.width, 0) << file;
            EXPECT_GT(badge.image.width, 0) << file;
            jobs.push_back({job, {&person.sprite, &badge.sprite}});
        }
        sprites.jobIcons = jobs;
        std::vector<ValueByKey<EventEffectsTemplate, const Sprite*>> effects;
        // Each effect gets an entry without a picture, so a lookup finds its key even though no
        // icon is loaded.
        for (EventEffectsTemplate effect : EnumValues<EventEffectsTemplate>()) effects.push_back({effect, nullptr});
        sprites.effectsIcons = effects;
    }
};

// The order of the members matters: the art is made from the theme, the proxies take the balances
// and sprites, and the services refer to the proxies.
struct EventsUi : PanelFixture {
    GameBalances balances = BalancesWithTimedEvent();
    EventArt art{theme.Sprites()};
    const SpritesAssets& sprites = art.sprites;
    GameStateModel state;
    EventsDataProxy events{balances, sprites, false};
    EffectsDataProxy effects;
    WalletDataProxy wallet{balances};
    CamerasDataProxy cameras;
    PlayerLevelDataProxy playerLevel{balances};
    TutorialDataProxy tutorial{balances, sprites};
    TestAds ads;
    EventScreensServices services{
        .events = events,
        .effects = effects,
        .wallet = wallet,
        .cameras = cameras,
        .playerLevel = playerLevel,
        .tutorial = tutorial,
        .balances = balances,
        .navigation = Navigation(),
        .showRewardedAd = [this](AdsPlacement p, auto rewarded, auto ended) { ads.Show(p, rewarded, ended); },
    };

    EventsUi() {
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&events, &effects, &wallet, &playerLevel})
            proxy->SetGameState(state);
        templates[ScreenName::EventPopup] = [this](Node& root) { BuildEventPopup(root, theme, services); };
        templates[ScreenName::ActiveEventPopup] = [this](Node& root) { BuildActiveEventPopup(root, theme, services); };
        templates[ScreenName::EventResultsPopup] = [this](Node& root) {
            BuildEventResultsPopup(root, theme, services);
        };
    }
    // A request takes two steps: one is created and waits, then the waiting one is started. The
    // returned id is the one the proxy gives at the start.
    EventId Request(EventId id = EventId::Event1) {
        events.TryCreateResponseEvent(BigAmount(100), id);
        return events.StartResponseEventByModel(events.GetAwaitedEvent());
    }
    /// A request, announced by its card.
    EventId AnnouncedRequest() {
        const EventId id = Request();
        EventResultsPopupPresenter::ShowFor(services, id);
        // Popups need a moment to open; the tests use 0.6 s before they look at or tap one.
        Wait(0.6);
        return id;
    }
    /// A positive bonus running for three minutes, its popup open.
    EventId PositiveBonus() {
        // The request must be started before it can be answered, and the answer is what turns it
        // into a running bonus. The first flag passed to ShowEventPopup chooses the active event
        // popup; the tests that pass false get the request popup.
        const EventId id = Request();
        events.FinishAnswerRequestEvent(id, EventResult::Positive);
        ShowEventPopup(services, id, true, false);
        Wait(0.6);
        return id;
    }
    // For a running event only, because the view info is dereferenced without a check.
    int Remaining(EventId id) { return events.GetActiveEventPopupViewInfo(id)->RemainSeconds->Value(); }
};

}  // namespace

TEST(ActiveEventPopup, AWatchedAdAddsTenMinutesOnceForEachAd) {
    EventsUi ui;
    const EventId id = ui.PositiveBonus();
    ASSERT_TRUE(ui.IsOpen(ScreenName::ActiveEventPopup));
    Shots::Save(ui.engine, "active_event_popup");
    ExpectTextsFit(ui.Screen(ScreenName::ActiveEventPopup));
    const int before = ui.Remaining(id);
    // Three minutes from the changed balances, less the moments spent opening the popup.
    EXPECT_NEAR(before, 180, 2);

    ui.TapOn(ScreenName::ActiveEventPopup, "watchButton");
    ASSERT_EQ(ui.ads.showing.size(), 1u);
    EXPECT_EQ(ui.ads.showing[0].placement, AdsPlacement::event_ads);
    ui.ads.Finish(true);
    EXPECT_NEAR(ui.Remaining(id), before + 600, 2);  // the countdown follows the real clock here
    // The bonus began with 3 minutes and the ad added 10, so the total reads 13, not the time
    // left.
    EXPECT_EQ(ui.Find<TextWidget>(ScreenName::ActiveEventPopup, "totalTime").Text(), "13:00M");

    // The tap's handler went with its ad: a second tap leaves nothing more behind.
    const std::size_t listening = Subscription::LiveCount();
    ui.TapOn(ScreenName::ActiveEventPopup, "watchButton");
    ui.ads.Finish(true);
    // Measured from the time before the first ad: two ads of 600 seconds each.
    EXPECT_NEAR(ui.Remaining(id), before + 1200, 2);
    EXPECT_EQ(Subscription::LiveCount(), listening);
}

TEST(ActiveEventPopup, AnAdThatIsNotWatchedLeavesTheEventToEndOnTime) {
    for (const bool ready : {false, true}) {
        EventsUi ui;
        const EventId id = ui.PositiveBonus();
        // Set before the tap, since readiness is looked at when the ad is asked for.
        ui.ads.ready = ready;
        ui.TapOn(ScreenName::ActiveEventPopup, "watchButton");
        if (ready) ui.ads.Finish(false);  // closed early
        // Five seconds more than the 180 the bonus lasts, so it must have ended if the ad added
        // nothing.
        ui.Wait(185);
        EXPECT_FALSE(ui.events.IsEventActive(id)) << (ready ? "closed early" : "no ad");
        EXPECT_FALSE(ui.IsOpen(ScreenName::ActiveEventPopup));
    }
}

TEST(ActiveEventPopup, WhileTheAdPlaysTheEventWaitsAndEndsAfterwards) {
    EventsUi ui;
    const EventId id = ui.PositiveBonus();
    ui.TapOn(ScreenName::ActiveEventPopup, "watchButton");
    ui.Wait(185);
    EXPECT_TRUE(ui.events.IsEventActive(id));  // the ad is still on
    // The time ran out during the ad, so once the ad ends without a reward, the event has only
    // this short wait in which to finish.
    ui.ads.Finish(false);
    ui.Wait(0.1);
    EXPECT_FALSE(ui.events.IsEventActive(id));
}

TEST(ActiveEventPopup, TheAdEndsANegativeBonus) {
    EventsUi ui;
    const EventId id = ui.Request();
    ui.events.FinishAnswerRequestEvent(id, EventResult::Negative);
    ShowEventPopup(ui.services, id, true, false);
    ui.Wait(0.6);
    // The same popup and button as for a positive bonus, but the caption changes and the reward
    // ends the event instead of lengthening it.
    EXPECT_EQ(ui.Find<TextWidget>(ScreenName::ActiveEventPopup, "caption").Text(), "Resolve");
    ui.TapOn(ScreenName::ActiveEventPopup, "watchButton");
    ui.ads.Finish(true);
    ui.Wait(0.5);
    EXPECT_FALSE(ui.events.IsEventActive(id));
    EXPECT_FALSE(ui.IsOpen(ScreenName::ActiveEventPopup));
}

TEST(EventPopup, PayingAnswersAndCloses) {
    EventsUi ui;
    const EventId id = ui.Request();
    // Replace sets the balance to exactly 1e6, so the subtraction further down can be compared
    // exactly.
    ui.wallet.Add(CurrencyType::Dollars, BigAmount(1e6), EarnSource::Ignore, WalletIncomeProcessType::Replace);
    ShowEventPopup(ui.services, id, false, false);
    ui.Wait(0.6);
    Shots::Save(ui.engine, "event_popup");
    ExpectTextsFit(ui.Screen(ScreenName::EventPopup));
    auto* presenter = ui.Screen(ScreenName::EventPopup).Get<EventPopupPresenter>();
    // Read before the tap, because paying closes the popup.
    const BigAmount price = presenter->Price();
    ui.TapOn(ScreenName::EventPopup, "positiveButton");
    ui.Wait(0.5);
    EXPECT_EQ(ui.wallet.DollarsBalance().Value(), BigAmount(1e6) - price);
    EXPECT_TRUE(ui.events.GetActiveEventPopupViewInfo(id));  // its bonus runs
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventPopup));
}

TEST(EventPopup, ThePayButtonFollowsTheBalanceAgainstTheShownPrice) {
    EventsUi ui;
    // Builds the view info by hand, so a test can choose the price. Closing the other screens
    // first makes each call a fresh showing, even when the popup is already open.
    const auto shown = [&](int price) {
        EventPopupViewInfo info{.Id = EventId::Event1, .Title = "Inspection", .PositiveButtonText = "Pay"};
        info.Price = BigAmount(price);
        ui.Navigation().ExecuteNavigationCommand(
            NavigationCommand().CloseNonRootScreens().ShowNextScreen(ScreenName::EventPopup).WithExtraData(info));
        ui.Wait(0.6);
    };
    // The first price is far above the second, so a price left over from the first showing would
    // stand out below.
    shown(5'000'000);
    shown(100);
    // Each showing's balance listener takes the place of the one before: showing again adds none.
    const std::size_t listening = Subscription::LiveCount();
    for (int again = 0; again < 3; ++again) shown(100);
    EXPECT_EQ(Subscription::LiveCount(), listening);
    const BigAmount price = ui.Screen(ScreenName::EventPopup).Get<EventPopupPresenter>()->Price();
    ASSERT_LT(price, BigAmount(1000));  // the second showing's
    // Twice the price and then half of it, both while the popup stays open, so the button has to
    // react to the balance itself.
    ui.wallet.Add(CurrencyType::Dollars, price * 2.0, EarnSource::Ignore, WalletIncomeProcessType::Replace);
    auto& pay = ui.Find<EnchantedButton>(ScreenName::EventPopup, "positiveButton");
    EXPECT_EQ(pay.CurrentButtonState(), ButtonState::Active);
    ui.wallet.Add(CurrencyType::Dollars, price * 0.5, EarnSource::Ignore, WalletIncomeProcessType::Replace);
    EXPECT_EQ(pay.CurrentButtonState(), ButtonState::Inactive);
}

TEST(EventResultsPopup, ANewRequestIsAnnouncedAndATapOpensIt) {
    EventsUi ui;
    ui.AnnouncedRequest();
    ASSERT_TRUE(ui.IsOpen(ScreenName::EventResultsPopup));
    Shots::Save(ui.engine, "event_results_popup");
    ExpectTextsFit(ui.Screen(ScreenName::EventResultsPopup));
    // A request has no outcome yet, so the parts for rewards, effects and rating stay hidden and
    // only the long description shows.
    for (const char* hidden : {"shortDescription", "rewardBlock", "effectBlock", "ratingUp", "ratingDown"}) {
        EXPECT_FALSE(PanelFixture::Named(ui.Screen(ScreenName::EventResultsPopup), hidden)->IsActive()) << hidden;
    }
    EXPECT_TRUE(PanelFixture::Named(ui.Screen(ScreenName::EventResultsPopup), "longDescription")->IsActive());
    ui.TapOn(ScreenName::EventResultsPopup, "clickZone");
    ui.Wait(0.6);
    EXPECT_TRUE(ui.IsOpen(ScreenName::EventPopup));
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup));
}

TEST(EventResultsPopup, ClosesByItselfAndNeverOpensWithoutARecord) {
    EventsUi ui;
    const EventId id = ui.Request();
    EventResultsPopupPresenter::ShowFor(ui.services, id);
    // Nobody taps the card, so it must have closed on its own by 15.5 seconds.
    ui.Wait(15.5);
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup));

    EventResultsPopupPresenter::ShowFor(ui.services, EventId::Event2);  // not active: a bonus of zero minutes
    ui.Wait(0.6);
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup));
    // Opens the screen directly, without the event data that it would normally be given, and it
    // must not stay open.
    ui.Navigation().ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::EventResultsPopup));
    ui.Wait(0.6);
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup));
}

TEST(EventResultsPopup, GivesWayToAPopupAndDoesNotComeUpOverOne) {
    EventsUi ui;
    const EventId id = ui.AnnouncedRequest();
    ASSERT_TRUE(ui.IsOpen(ScreenName::EventResultsPopup));
    // The request popup is opened with the event's own view info as extra data, while the
    // announcement card is still on screen.
    const auto request = ui.events.GetEventPopupViewInfo(id);
    ASSERT_TRUE(request);
    ui.Navigation().ExecuteNavigationCommand(
        NavigationCommand().ShowNextScreen(ScreenName::EventPopup).WithExtraData(*request));
    ui.Wait(0.6);
    EXPECT_TRUE(ui.IsOpen(ScreenName::EventPopup));
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup)) << "it would cover the popup's header";
    // The event is still a valid request, so it is the open popup that keeps the card from coming
    // up.
    EventResultsPopupPresenter::ShowFor(ui.services, id);
    ui.Wait(0.6);
    EXPECT_FALSE(ui.IsOpen(ScreenName::EventResultsPopup));
}
