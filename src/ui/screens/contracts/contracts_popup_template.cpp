/*
 * Builds the contracts popup in code: a dialog with a column of cards, one per truck. A card holds
 * both of its faces, the contract content and the locked-truck content, and three alternative sets
 * of action buttons. Nothing is hidden here: the parts go by reference to the card's view, which
 * can switch them, and texts that depend on the contract start empty. The order matters: widgets
 * first, then the card view that refers to them, then the popup's view and last its presenter.
 */
#include "ui/screens/contracts/contracts_popup_template.h"

#include "data/proxies/tutorial_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/contracts/contract_card_view.h"
#include "ui/screens/contracts/contracts_popup_presenter.h"
#include "ui/screens/contracts/contracts_popup_view.h"

namespace {

// The 136 logo centred in the 170 tile leaves a rim of 17 on each side, where the tile's tint
// stays visible.
constexpr float LogoCircle = 170;
constexpr float LogoSize = 136;
constexpr float BadgeSize = 96;
constexpr float TextsWidth = 700;
constexpr float HintWidth = 480;
// The width is 0 because the bar gets its width from its flexible weight in the footer; only the
// height counts here.
constexpr glm::vec2 BarSize{0, 72};
// Two of these buttons with the row's gap take 270 + 20 + 270 = 560; a row with a single button
// uses the wider size below.
constexpr glm::vec2 ActionSize{270, 140};
constexpr glm::vec2 WideActionSize{360, 140};

// Only the height fits the text. The width must come from outside, through a stretching column or
// an explicit `size.x`, because it decides where the lines break.
TextWidget& Wrapped(TextWidget& text) {
    text.Fit(false, true);
    text.EditStyle().wrap = true;
    text.EditStyle().horizontal = TextAlign::Start;
    return text;
}

/// A styled button that a tutorial may point at, acting on this card's truck.
EnchantedButton& Marked(EnchantedButton& button, TutorialDataProxy& tutorial, UiTargetId target, TruckId truck) {
    // The three cards register the same target ids, so the truck stored here is what tells one
    // card's button from another's.
    button.GetNode().Add<TutorialTargetView>(tutorial, target).Data = truck;
    return button;
}

// Adds one truck's card under `parent`. The returned view sits on the card's own node, so the
// reference is good only while that node lives.
ContractCardView& BuildCard(Node& parent, const Theme& theme, TutorialDataProxy& tutorial, TruckId truck) {
    Column& card = theme.Card(parent, std::string(ToString(truck)));
    Row& header = theme.MakeRow(card.GetNode(), "header", 16);
    header.Fit(false, true);
    header.crossAlign = Align::Center;
    auto& truckTitle = theme.Label(header.GetNode(), "truckTitle", "", TextSize::Button, theme.Dark());
    // The title takes the spare width, which pushes the balance to the far end of the header.
    truckTitle.flexible = 1;
    truckTitle.EditStyle().horizontal = TextAlign::Start;
    auto& truckBalance = theme.Label(header.GetNode(), "truckBalance", "", TextSize::Body, theme.Dark());

    Column& opened = theme.MakeColumn(card.GetNode(), "openedTruckContent", 16);
    opened.Fit(false, true);
    opened.crossAlign = Align::Stretch;
    Row& client = theme.MakeRow(opened.GetNode(), "client", 24);
    client.crossAlign = Align::Center;
    // A light tile behind the client's logo, tinted by the contract's state.
    Column& circle = theme.Card(client.GetNode(), "iconCircle");
    // Fitting is off so that the explicit 170 by 170 holds, and the padding is cleared so that it
    // takes nothing from the space the logo is centred in.
    circle.Fit(false, false);
    circle.size = {LogoCircle, LogoCircle};
    circle.padding = {};
    circle.mainAlign = Align::Center;
    circle.crossAlign = Align::Center;
    auto& icon = circle.GetNode().AddChild("icon").Add<ImageWidget>();
    icon.size = {LogoSize, LogoSize};
    Column& texts = theme.MakeColumn(client.GetNode(), "texts", 4);
    // The column fixes the width at 700 and stretches the wrapped labels to it, while its own
    // height grows with their lines.
    texts.size.x = TextsWidth;
    texts.Fit(false, true);
    texts.crossAlign = Align::Stretch;
    auto& contractTitle = Wrapped(theme.Label(texts.GetNode(), "contractTitle", "", TextSize::Button, theme.Dark()));
    auto& contractDescription =
        Wrapped(theme.Label(texts.GetNode(), "contractDescription", "", TextSize::Small, theme.Dark()));
    Row& figures = theme.MakeRow(texts.GetNode(), "figures", 20);
    figures.crossAlign = Align::Center;
    auto& gradeBadge = theme.Icon(figures.GetNode(), "gradeBadge", theme.Icons().starEmpty, BadgeSize);
    auto& contractGrade = theme.Label(gradeBadge.GetNode(), "contractGrade", "", TextSize::Small);
    // The grade is drawn over the star: outside the layout and without fitting, it fills the badge
    // less these insets, so a longer grade does not change the badge's size.
    contractGrade.ignoreLayout = true;
    contractGrade.Fit(false, false);
    contractGrade.Fill({8, 16, 8, 8});
    auto& contractBonus = theme.Label(figures.GetNode(), "contractBonus", "", TextSize::Body, TextMaterialType::Green);

    // The bar and the actions share one line: the bar takes what the actions leave.
    Row& footer = theme.MakeRow(opened.GetNode(), "footer", 20);
    footer.Fit(false, true);
    footer.crossAlign = Align::Center;
    ProgressBarParts progress = theme.ProgressBar(footer.GetNode(), "progressSlider", BarSize);
    progress.slider.flexible = 1;
    progress.label.EditStyle().size = 38;
    auto& progressBackground = Theme::BackgroundOf(progress.slider);

    Row& active = theme.MakeRow(footer.GetNode(), "activeContractActions", 20);
    auto& speedUp = Marked(theme.TextButton(active.GetNode(), "speedUpContractButton", "ContractSpeedUp",
                                            ButtonState::Gold, WideActionSize),
                           tutorial, UiTargetId::SpeedUpButton, truck);
    Row& finished = theme.MakeRow(footer.GetNode(), "finishedContractActions", 20);
    auto& renew = Marked(
        theme.TextButton(finished.GetNode(), "resignContractButton", "ContractRenew", ButtonState::Ads, ActionSize),
        tutorial, UiTargetId::RenewContract, truck);
    // This button and the one in the default row share a node name and a tutorial target. They are
    // still two widgets in two rows, so the view receives them separately.
    auto& add = Marked(
        theme.TextButton(finished.GetNode(), "addContractButton", "ContractNew", ButtonState::Active, ActionSize),
        tutorial, UiTargetId::NewContractButton, truck);
    Row& regular = theme.MakeRow(footer.GetNode(), "defaultContractActions", 20);
    auto& addDefault = Marked(
        theme.TextButton(regular.GetNode(), "addContractButton", "ContractNew", ButtonState::Active, WideActionSize),
        tutorial, UiTargetId::NewContractButton, truck);

    Row& closed = theme.MakeRow(card.GetNode(), "closedTruckContent", 24);
    closed.Fit(false, true);
    closed.crossAlign = Align::Center;
    theme.Icon(closed.GetNode(), "lock", theme.Icons().lock, BadgeSize);
    auto& hint =
        Wrapped(theme.Label(closed.GetNode(), "hint", theme.Text("ContractTruckLocked"), TextSize::Body, theme.Dark()));
    // No stretching column sets the width here, so the wrapped hint needs its own.
    hint.size.x = HintWidth;
    auto& openTruck =
        theme.TextButton(closed.GetNode(), "openTruckButton", "ContractProceed", ButtonState::Active, {300, 150});

    // Designated initialisers must follow the order in which `Widgets` declares its fields, so a
    // new widget goes to the same place in both.
    return card.GetNode().Add<ContractCardView>(
        ContractCardView::Widgets{
            .truckTitle = truckTitle,
            .truckBalance = truckBalance,
            .contractTitle = contractTitle,
            .contractDescription = contractDescription,
            .contractBonus = contractBonus,
            .contractGrade = contractGrade,
            .progressText = progress.label,
            .icon = icon,
            .iconCircle = Theme::BackgroundOf(circle),
            .gradeBadge = gradeBadge,
            .progressBackgroundImage = progressBackground,
            .progressSlider = progress.slider,
            .addContractButton = add,
            .addDefaultContractButton = addDefault,
            .resignContractButton = renew,
            .openTruckButton = openTruck,
            .speedUpContractButton = speedUp,
            .openedTruckContent = opened,
            .closedTruckContent = closed,
            .activeContractActions = active,
            .finishedContractActions = finished,
            .defaultContractActions = regular,
        },
        theme);
}

}  // namespace

// `services` is moved into the presenter by the last statement, so whatever needs it has to be
// built before that.
void BuildContractsPopup(Node& root, const Theme& theme, ContractsPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "ContractsTitle");
    Column& cards = theme.MakeColumn(dialog.body.GetNode(), "CardsContainer", 20);
    cards.Fit(false, true);
    cards.crossAlign = Align::Stretch;
    // Indexed by the truck's enum number, the same index `ContractsPopupView::Card` uses, so the
    // three values must be 0 to 2.
    std::array<ContractCardView*, 3> built{};
    for (TruckId truck : {TruckId::Truck1, TruckId::Truck2, TruckId::Truck3}) {
        built[static_cast<std::size_t>(truck)] = &BuildCard(cards.GetNode(), theme, services.tutorial, truck);
    }
    root.Add<ContractsPopupView>(ContractsPopupView::Widgets{.cards = built, .closeButton = dialog.closeButton});
    root.Add<ContractsPopupPresenter>(std::move(services));
}
