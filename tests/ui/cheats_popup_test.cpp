/*
 * Typed text and pressed buttons in the cheats popup are followed through to the game data they
 * change, after a check of the number parsers on their own. The fixture gives real data proxies
 * one shared game state, opens the popup over them, and offers helpers that fill an input or tap a
 * button by name. Currency inputs act as soon as their text changes, while effects, ratings and
 * speeds wait for a button. Results are read back from the proxies, the list of reported actions
 * or the engine. One test goes through extreme numbers and makes sure the state can still be
 * written and read back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/balances/game_balances.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/game_state_json.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "panel_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/cheats/cheat_numbers.h"
#include "ui/screens/cheats/cheats_popup_presenter.h"
#include "ui/screens/cheats/cheats_popup_template.h"

// The same text goes through both parsers. Text that is not a number as a whole gives 0 instead of
// a partial value, so "12abc" is 0 and not 12.
TEST(CheatNumbers, ReadTheSameInEveryLocaleAndNeverAsNonsense) {
    struct Case {
        const char* text;
        double number;
        std::int32_t whole;
    };
    // A single comma counts as a decimal point, so "1,5" is 1.5, but "1,000.5" has both marks and
    // gives 0. The whole-number parser also gives 0 for fractions, for exponents such as "2e3",
    // and for values that do not fit 32 bits: 99999999999 is beyond 2147483647, though a double
    // holds it. "1e400" is too large even for a double.
    for (const Case& c : {
             Case{"1,5", 1.5, 0},
             Case{"1.5", 1.5, 0},
             Case{" 7 ", 7, 7},
             Case{"-2", -2, -2},
             Case{"+3", 3, 3},
             Case{"2e3", 2000, 0},
             Case{"", 0, 0},
             Case{"nan", 0, 0},
             Case{"NaN", 0, 0},
             Case{"inf", 0, 0},
             Case{"-inf", 0, 0},
             Case{"infinity", 0, 0},
             Case{"1e400", 0, 0},
             Case{"12abc", 0, 0},
             Case{"1,000.5", 0, 0},
             Case{"--1", 0, 0},
             Case{"99999999999", 99999999999.0, 0},
             Case{"\xF0\x9F\x92\xB0", 0, 0},
         }) {
        EXPECT_EQ(ParseCheatDouble(c.text), c.number) << c.text;
        EXPECT_EQ(ParseCheatInt(c.text), c.whole) << c.text;
    }
}

namespace {

// Members are built in the order they are declared: the balances come before the proxies that take
// them, and the proxies before the services made from them.
struct CheatsUi : PanelFixture {
    const GameBalances& balances = LoadedBalances();
    SpritesAssets sprites;
    GameStateModel state;
    WalletDataProxy wallet{balances};
    IncomeDataProxy income{balances};
    LevelsDataProxy levels;
    TasksDataProxy tasks{balances};
    NewReputationDataProxy reputation{balances};
    EffectsDataProxy effects;
    GameActionsListenerDataProxy gameActions;
    EventsDataProxy events{balances, sprites, true};
    PlayerLevelDataProxy playerLevel{balances};
    int debuggerShown = 0;
    // Filled by position, so the order here must follow the order of the fields in
    // CheatsPopupServices.
    CheatsPopupServices services{wallet,  income,      levels, tasks,       reputation,
                                 effects, gameActions, events, playerLevel, [this] { ++debuggerShown; }};
    std::vector<GameActionData> reported;
    Subscriptions subscriptions;

    CheatsUi() {
        // The list type is spelled out because the pointers have different types, and a plain
        // braced list could not be deduced. The proxies get their state before Show, so that the
        // popup is built over filled ones.
        for (IDataProxy* proxy : std::initializer_list<IDataProxy*>{&wallet, &income, &levels, &reputation, &effects,
                                                                    &gameActions, &events})
            proxy->SetGameState(state);
        subscriptions += gameActions.ActionsPerformed().Subscribe(
            [this](const GameActionData& action) { reported.push_back(action); });
        templates[ScreenName::CheatsPopup] = [this](Node& root) { BuildCheatsPopup(root, theme, services); };
        Show(ScreenName::CheatsPopup);
    }
    TextInput& Input(const std::string& name) { return Find<TextInput>(ScreenName::CheatsPopup, name); }
    // Replaces the whole text of the input, so typing "" clears it.
    void Type(const std::string& name, const std::string& text) { Input(name).SetValue(text); }
    void Press(const std::string& button) { TapOn(ScreenName::CheatsPopup, button); }
};

}  // namespace

TEST(CheatsPopup, CurrencyInputsReplaceTheBalance) {
    CheatsUi ui;
    // The magnitude counts thousands: a coefficient of 5 with magnitude 1 is 5 x 1000 = 5000. It
    // stays in its field, so "2,5" below gives 2500 without being typed again.
    ui.Type("SoftCurrencyCoefficientInputField", "5");
    ui.Type("SoftCurrencyMagnitudeInputField", "1");
    EXPECT_EQ(ui.wallet.DollarsBalance().Value(), BigAmount(5000));
    ui.Type("SoftCurrencyCoefficientInputField", "2,5");
    EXPECT_EQ(ui.wallet.DollarsBalance().Value(), BigAmount(2500));
    // Text that cannot be read counts as 0 and sets the balance to 0; it does not keep the old
    // balance. The "nan" below does the same to gold.
    ui.Type("SoftCurrencyCoefficientInputField", "");
    EXPECT_EQ(ui.wallet.DollarsBalance().Value(), BigAmount(0));
    ui.Type("HardCurrencyCoefficientInputField", "42");
    EXPECT_EQ(ui.wallet.GoldBalance().Value(), BigAmount(42));
    ui.Type("HardCurrencyCoefficientInputField", "nan");
    EXPECT_EQ(ui.wallet.GoldBalance().Value(), BigAmount(0));
}

TEST(CheatsPopup, NoTextMakesASaveThatCannotBeLoaded) {
    CheatsUi ui;
    // The coefficients stand at the edges of a double, down to its smallest positive value, and
    // the magnitudes at both ends of a 32-bit integer. "99999999999" and "x" are read as 0. One
    // popup takes all twenty pairs in turn, so added effects meet whatever the earlier pairs left
    // in the state.
    for (const char* coefficient : {"1e308", "-1e308", "inf", "nan", "4.9e-324"}) {
        for (const char* magnitude : {"2147483647", "-2147483648", "99999999999", "x"}) {
            ui.Type("SoftCurrencyCoefficientInputField", coefficient);
            ui.Type("SoftCurrencyMagnitudeInputField", magnitude);
            ui.Type("HardCurrencyCoefficientInputField", coefficient);
            ui.Type("HardCurrencyMagnitudeInputField", magnitude);
            ui.Type("EffectMultiplierInputField", coefficient);
            ui.Type("EffectMinutesInputField", magnitude);
            ui.Press("addIncomeEffect1");
            // JSON has no way to write infinity or NaN, so a coefficient that is not finite could
            // not survive the round trip below.
            EXPECT_TRUE(std::isfinite(ui.state.dollars.Coefficient()));
            const auto text = GameStateJson::Write(ui.state, "save");
            EXPECT_NO_THROW(EXPECT_TRUE(GameStateJson::Read(text, "save", "save"))) << coefficient << " " << magnitude;
        }
    }
}

TEST(CheatsPopup, ButtonsActAtOnce) {
    CheatsUi ui;
    Shots::Save(ui.engine, "cheats_popup");
    ExpectTextsFit(ui.Screen(ScreenName::CheatsPopup));
    EXPECT_EQ(ui.Find<Dropdown>(ScreenName::CheatsPopup, "EffectsDropdown").Options().size(),
              EnumValues<EffectType>().size());

    // Raises the reputation first, so that there is something for the next button to take away.
    ui.reputation.ChangeReputation(2);
    const int stars = ui.reputation.ReputationLevel().Value();
    // Whatever its name suggests, this button lowers the reputation level by one, and does so
    // within the tap.
    ui.Press("add12Rating");
    EXPECT_EQ(ui.reputation.ReputationLevel().Value(), stars - 1);  // at once, with no star flying
    ui.Press("add1Rating");
    EXPECT_EQ(ui.reputation.ReputationLevel().Value(), stars - 1);  // only once the star lands

    ui.Press("completeDelivery");
    ui.Press("watchAdsButton");
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(ui.reported.size(), 2u);
    EXPECT_EQ(ui.reported[0].GameActionType, TaskAction::CompleteDelivery);
    EXPECT_EQ(ui.reported[0].LargeAmount, BigAmount(10));
    EXPECT_EQ(ui.reported[1].GameActionType, TaskAction::WatchRewardedInTotal);

    const auto effects = EnumValues<EffectType>();
    // The dropdown is set by position, so this relies on its options following the order of the
    // enum's values.
    const auto boost = std::find(effects.begin(), effects.end(), EffectType::IncomeBoost) - effects.begin();
    ui.Find<Dropdown>(ScreenName::CheatsPopup, "EffectsDropdown").SetValue(static_cast<int>(boost));
    ui.Type("EffectMultiplierInputField", "1,5");
    ui.Type("EffectMinutesInputField", "10");
    ui.Press("addIncomeEffect1");
    EXPECT_DOUBLE_EQ(ui.effects.GetEffectBonus(EffectType::IncomeBoost, 1), 1.5);

    ui.Press("speed4");
    EXPECT_EQ(ui.engine.TimeScale(), 4);
    // Undoes the fourfold speed before the popup is closed and waited for.
    ui.Press("speed1");
    ui.Press("showAds");
    EXPECT_EQ(ui.debuggerShown, 1);
    ui.Press("closeButton");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.IsOpen(ScreenName::CheatsPopup));
}
