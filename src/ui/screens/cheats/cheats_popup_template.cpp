/*
 * Lays out the cheats popup as a dialog with one scrolling list, divided into time, progress,
 * effects and balances. Small helpers make the rows, buttons, headings and input fields, so a new
 * cheat is mostly one more call. The builder keeps a reference to every control and passes them to
 * the view in one structure. The view is added before the presenter, which looks it up on the same
 * node when it wakes.
 */
#include "ui/screens/cheats/cheats_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/cheats/cheats_popup_presenter.h"
#include "ui/screens/cheats/cheats_popup_view.h"

namespace {
// Rows, buttons and field controls share this height, so a change here keeps them aligned.
constexpr float ControlHeight = 132;
constexpr float ListHeight = 1500;  // the scrolled part; the panel fits 2000 units with its header

Row& ControlsRow(const Theme& theme, Node& parent, const std::string& name) {
    Row& row = theme.MakeRow(parent, name, 16);
    // Stretch makes the controls fill the row's height, which is fixed below rather than taken
    // from its contents.
    row.crossAlign = Align::Stretch;
    row.size = {0, ControlHeight};
    return row;
}

Button& Cheat(const Theme& theme, Row& row, const std::string& name, std::string_view key,
              ButtonState state = ButtonState::Active) {
    // Gives back the plain Button inside the themed one, which is what the view's widgets are
    // filled with. The name becomes the node's name and the key selects the caption.
    return theme.TextButton(row.GetNode(), name, key, state, {0, ControlHeight}).GetButton();
}

void Section(const Theme& theme, Node& parent, std::string_view key) {
    // The text key also serves as the node's name, so one key used for two headings would give two
    // nodes the same name.
    auto& title = theme.Label(parent, std::string(key), theme.Text(key), TextSize::Body, theme.Dark());
    title.size = {0, 64};
}

/// A control on a white field that shows its text in a navy label: a text input or a dropdown.
template <class Control>
Control& Field(const Theme& theme, Row& row, const std::string& name) {
    // The card takes the name with "Field" added and the control keeps the plain one:
    // "EffectsDropdown" sits inside "EffectsDropdownField".
    Column& field = theme.Card(row.GetNode(), name + "Field");
    // Fields in one row share its width equally, as they have the same flexible weight.
    field.flexible = 1;
    // Without padding the control covers the whole card, so a press near the edge still reaches
    // it.
    field.padding = {0, 0, 0, 0};
    auto& control = field.GetNode().AddChild(name).template Add<Control>();
    control.size = {0, ControlHeight};
    auto& label = theme.Label(control.GetNode(), "label", "", TextSize::Body, theme.Dark());
    // The label must not size itself to its text; it fills the control with margins of 24 at the
    // sides and 8 above and below.
    label.Fit(false, false);
    label.Fill({24, 8, 24, 8});
    // The control shows its value through this pointer, and the dropdown setup further down reads
    // the label's style through it, so it has to be set before Field returns.
    control.label = &label;
    return control;
}

/// A field that takes typed text, with its caption in the placeholder.
TextInput& Input(const Theme& theme, Row& row, const std::string& name, std::string_view placeholderKey) {
    auto& input = Field<TextInput>(theme, row, name);
    input.placeholder = theme.Text(placeholderKey);
    // Limits the length only. Letters can still be typed, and the parsers turn such text into 0
    // when it is read.
    input.characterLimit = 24;
    return input;
}
}  // namespace

void BuildCheatsPopup(Node& root, const Theme& theme, CheatsPopupServices& services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "CheatsTitle");
    auto& scroll = dialog.body.GetNode().AddChild("scroll").Add<ScrollView>();
    // The window's height is fixed while the list inside grows with its rows; the difference
    // between the two is what can be scrolled.
    scroll.size = {0, ListHeight};
    Column& list = theme.MakeColumn(scroll.GetNode(), "list", 12);
    list.crossAlign = Align::Stretch;
    list.fitHeight = true;
    list.padding = {0, 8, 0, 24};
    // The scroll view moves the list it is given here; being its child is not enough.
    scroll.content = &list;
    theme.MoreHints(scroll);
    // Everything below goes into the list, and the order of the calls is the order on screen.
    Node& l = list.GetNode();

    Section(theme, l, "CheatsTime");
    Row& idle = ControlsRow(theme, l, "idle");
    // The button knows no minutes: its name and caption mention 10, but the number that reaches
    // the presenter comes from the view's event. Changing a step means changing both places.
    Button& idle10 = Cheat(theme, idle, "skip10IdleMinutes", "CheatIdle10");
    Button& idle30 = Cheat(theme, idle, "skip30IdleMinutes", "CheatIdle30");
    Button& idle60 = Cheat(theme, idle, "skip60IdleMinutes", "CheatIdle60");
    Row& offline = ControlsRow(theme, l, "offline");
    Button& offline1 = Cheat(theme, offline, "skip1OfflineMinutes", "CheatOffline1");
    Button& offline10 = Cheat(theme, offline, "skip10OfflineMinutes", "CheatOffline10");
    Button& offline30 = Cheat(theme, offline, "skip30OfflineMinutes", "CheatOffline30");
    // A row holds at most three controls, so the five offline skips take two rows.
    Row& offlineLong = ControlsRow(theme, l, "offlineLong");
    Button& offline60 = Cheat(theme, offlineLong, "skip60OfflineMinutes", "CheatOffline60");
    Button& offline105 = Cheat(theme, offlineLong, "skip105OfflineMinutes", "CheatOffline105");
    Row& speed = ControlsRow(theme, l, "speed");
    // Gold sets the speed buttons apart from the time skips above, because they change how fast
    // the game runs instead of jumping ahead.
    Button& speed1 = Cheat(theme, speed, "speed1", "CheatSpeed1", ButtonState::Gold);
    Button& speed2 = Cheat(theme, speed, "speed2", "CheatSpeed2", ButtonState::Gold);
    Button& speed4 = Cheat(theme, speed, "speed4", "CheatSpeed4", ButtonState::Gold);

    Section(theme, l, "CheatsProgress");
    Row& rating = ControlsRow(theme, l, "rating");
    Button& add1Rating = Cheat(theme, rating, "add1Rating", "CheatRatingUp");
    Button& add12Rating = Cheat(theme, rating, "add12Rating", "CheatRatingDown", ButtonState::Inactive);
    Button& fulfill = Cheat(theme, rating, "fulfillLevelButton", "CheatFulfillLevel");
    Row& actions = ControlsRow(theme, l, "actions");
    // Styled like an ad button, though the presenter only grants the experience and reports the
    // action.
    Button& watchAds = Cheat(theme, actions, "watchAdsButton", "CheatWatchAds", ButtonState::Ads);
    Button& deliveries = Cheat(theme, actions, "completeDelivery", "CheatDeliveries");
    Button& events = Cheat(theme, actions, "completeEvents", "CheatEvents");
    Row& tasks = ControlsRow(theme, l, "tasks");
    Button& backGroup = Cheat(theme, tasks, "backTasksGroup", "CheatTasksBack");
    Button& skipGroup = Cheat(theme, tasks, "skipTasksGroup", "CheatTasksNext");
    Row& other = ControlsRow(theme, l, "other");
    Button& clearEvents = Cheat(theme, other, "clearEventsButton", "CheatClearEvents", ButtonState::Inactive);
    Button& showAds = Cheat(theme, other, "showAds", "CheatAdsDebugger", ButtonState::Ads);

    Section(theme, l, "CheatsEffects");
    Row& choice = ControlsRow(theme, l, "effectChoice");
    // The options stay empty here; the presenter fills them with the effect names when it wakes.
    auto& dropdown = Field<Dropdown>(theme, choice, "EffectsDropdown");
    dropdown.optionSprite = &theme.LookSprite(ButtonLook::Navigation);
    // Options start from the closed field's text style and then get the Base material. The order
    // matters, since assigning the style afterwards would undo the material.
    dropdown.optionStyle = dropdown.label->Style();
    theme.Material(TextMaterialType::Base).ApplyTo(dropdown.optionStyle);
    Row& effectValues = ControlsRow(theme, l, "effectValues");
    TextInput& multiplier = Input(theme, effectValues, "EffectMultiplierInputField", "CheatMultiplier");
    // Besides holding the minutes, this input is where the flying stars and experience start, so
    // moving it moves those animations too.
    TextInput& minutes = Input(theme, effectValues, "EffectMinutesInputField", "CheatMinutes");
    Row& effectButtons = ControlsRow(theme, l, "effectButtons");
    Button& checkEffect = Cheat(theme, effectButtons, "effectTest", "CheatCheckEffect");
    Button& addEffect = Cheat(theme, effectButtons, "addIncomeEffect1", "CheatAddEffect");

    Section(theme, l, "CheatsBalances");
    Row& dollars = ControlsRow(theme, l, "dollars");
    // A balance is typed in two parts that the presenter joins into one BigAmount: the coefficient
    // here and the magnitude beside it. The currency's name stands in the first placeholder.
    TextInput& softCoefficient = Input(theme, dollars, "SoftCurrencyCoefficientInputField", "CheatDollars");
    TextInput& softMagnitude = Input(theme, dollars, "SoftCurrencyMagnitudeInputField", "CheatMagnitude");
    Row& gold = ControlsRow(theme, l, "gold");
    TextInput& hardCoefficient = Input(theme, gold, "HardCurrencyCoefficientInputField", "CheatGold");
    TextInput& hardMagnitude = Input(theme, gold, "HardCurrencyMagnitudeInputField", "CheatMagnitude");

    // Designated initializers must follow the order in which Widgets declares its members, and a
    // reference left out does not compile. A new control therefore needs a member there and a line
    // at the matching place here.
    root.Add<CheatsPopupView>(CheatsPopupView::Widgets{
        .closeButton = dialog.closeButton,
        .skip10IdleMinutes = idle10,
        .skip30IdleMinutes = idle30,
        .skip60IdleMinutes = idle60,
        .skip1OfflineMinutes = offline1,
        .skip10OfflineMinutes = offline10,
        .skip30OfflineMinutes = offline30,
        .skip60OfflineMinutes = offline60,
        .skip105OfflineMinutes = offline105,
        .add1Rating = add1Rating,
        .add12Rating = add12Rating,
        .effectTest = checkEffect,
        .addIncomeEffect1 = addEffect,
        .watchAdsButton = watchAds,
        .completeDelivery = deliveries,
        .completeEvents = events,
        .speed1 = speed1,
        .speed2 = speed2,
        .speed4 = speed4,
        .clearEventsButton = clearEvents,
        .skipTasksGroup = skipGroup,
        .backTasksGroup = backGroup,
        .fulfillLevelButton = fulfill,
        .showAds = showAds,
        .EffectsDropdown = dropdown,
        .EffectMultiplierInputField = multiplier,
        .EffectMinutesInputField = minutes,
        .SoftCurrencyCoefficientInputField = softCoefficient,
        .SoftCurrencyMagnitudeInputField = softMagnitude,
        .HardCurrencyCoefficientInputField = hardCoefficient,
        .HardCurrencyMagnitudeInputField = hardMagnitude,
    });
    // The services are passed by reference and kept that way, so the caller's structure has to
    // outlive the popup.
    root.Add<CheatsPopupPresenter>(services);
}
