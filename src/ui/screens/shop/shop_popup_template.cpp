/*
 * Builds the shop popup: a dialog with a scrolling list of titled sections, one per group. All
 * cards share one body, laid out in rows of three, and each gets a view component on its own node.
 * Pointers to the offer and exchange views go to the popup view in catalogue order, and the
 * presenter later pairs them with the data by index. The catalogue's sizes are read here, so the
 * number of cards is fixed when the popup is built. The presenter is added last, as it looks for
 * the popup view on the same root.
 */
#include "ui/screens/shop/shop_popup_template.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/shop/shop_popup_view.h"

namespace {

constexpr float ListHeight = 1560;
constexpr int CardsPerRow = 3;

/// A titled section of the list, and a function that gives the node for its next card, rows of three.
struct Section {
    Column& column;
    // The rows belong to the node tree; the section only points at them and can be dropped once
    // its cards are placed.
    std::vector<Row*> rows;
};

Section MakeSection(Node& list, const Theme& theme, std::string name, std::string_view titleKey) {
    auto& column = theme.MakeColumn(list, std::move(name), 14);
    // The number of rows differs between groups, so the height has to follow the content.
    column.fitHeight = true;
    column.crossAlign = Align::Stretch;
    auto& title = theme.Label(column.GetNode(), "title", theme.Text(titleKey), TextSize::Title, theme.Dark());
    title.Fit(false, true);
    return {column, {}};
}

// Returns the row that card `index` goes into, opening a new one at 0, 3, 6 and so on: 7 cards
// make rows of 3, 3 and 1. Indexes must come in order from 0, because any other first index would
// ask for the last of no rows.
Node& NextCardPlace(Section& section, const Theme& theme, std::size_t index) {
    if (index % CardsPerRow == 0) {
        auto& row = theme.MakeRow(section.column.GetNode(), fmt::format("row{}", section.rows.size()), 16);
        row.fitHeight = true;
        row.crossAlign = Align::Stretch;
        section.rows.push_back(&row);
    }
    return section.rows.back()->GetNode();
}

/// The common body of a card: a picture, two values, a button.
struct CardParts {
    Column& card;
    // Null unless the card was made with `titled`.
    TextWidget* title;
    ImageWidget& icon;
    TextWidget& primary;
    TextWidget& secondary;
    EnchantedButton& button;
};

// Makes the body with empty values; the presenter fills them through the card's view at each
// opening. Children are added from top to bottom, so the title, if there is one, stands above the
// picture.
CardParts MakeCard(Node& place, const Theme& theme, std::string name, const Sprite& icon, ButtonState state,
                   std::string_view buttonKey, bool titled = false) {
    auto& card = theme.Card(place, std::move(name));
    // Lets the cards of a row share its width.
    card.flexible = 1;
    card.padding = {16, 20, 16, 16};
    card.spacing = 10;
    TextWidget* title = nullptr;
    if (titled) {
        title = &theme.Label(card.GetNode(), "title", "", TextSize::Body, theme.Dark());
        title->Fit(false, true);
    }
    auto& picture = theme.Icon(card.GetNode(), "icon", icon, 130);
    auto& values = theme.MakeColumn(card.GetNode(), "values", 4);
    values.fitHeight = true;
    // A row stretches its cards to one height. The values take up the slack, which keeps the
    // buttons of a row in line even when some cards show one value and others two.
    values.flexible = 1;
    values.crossAlign = Align::Stretch;
    values.mainAlign = Align::Center;
    auto& primary = theme.Label(values.GetNode(), "primaryValue", "", TextSize::Body, theme.Dark());
    primary.Fit(false, true);
    auto& secondary = theme.Label(values.GetNode(), "secondaryValue", "", TextSize::Body, theme.Dark());
    secondary.Fit(false, true);
    auto& button = theme.TextButton(card.GetNode(), "actionButton", buttonKey, state, {0, 132});
    return {card, title, picture, primary, secondary, button};
}

std::vector<ShowPurchasePanelView*> OfferCards(Node& list, const Theme& theme, std::string name,
                                               std::string_view titleKey, std::size_t count, const Sprite& icon,
                                               std::string_view buttonKey, ButtonState state = ButtonState::Active) {
    // The name is copied and not moved, since the loop still needs it for the cards. A count of 0
    // leaves a section with its title and no cards.
    Section section = MakeSection(list, theme, name, titleKey);
    // Kept in the order of creation, which the presenter relies on to match card i with row i.
    std::vector<ShowPurchasePanelView*> cards;
    for (std::size_t i = 0; i < count; ++i) {
        Node& place = NextCardPlace(section, theme, i);
        // Places count from 0 but names from 1, so the fourth combo pack is "comboPacks4" and
        // opens the second row.
        auto parts = MakeCard(place, theme, fmt::format("{}{}", name, i + 1), icon, state, buttonKey);
        // The button's main text doubles as the price, which the exchange cards replace with their
        // number of bars. The icon is given as the action transform, so rewards fly from the
        // picture.
        cards.push_back(&parts.card.GetNode().Add<ShowPurchasePanelView>(ShowPurchasePanelView::Widgets{
            .buttonPrice = parts.button.MainText(),
            .primaryValue = parts.primary,
            .secondaryValue = parts.secondary,
            .actionButton = parts.button,
            .actionTransform = parts.icon,
        }));
    }
    return cards;
}

// The card has to be titled: the view holds the title by reference, and the pointer followed below
// would be null otherwise. The icon given here is replaced when the presenter configures the card.
ShopFreePanelView& FreeCard(Node& place, const Theme& theme, std::string name, const Sprite& icon) {
    auto parts = MakeCard(place, theme, std::move(name), icon, ButtonState::Ads, "ShopGet", true);
    return parts.card.GetNode().Add<ShopFreePanelView>(ShopFreePanelView::Widgets{
        .title = *parts.title,
        .primaryValue = parts.primary,
        .secondaryValue = parts.secondary,
        .offerIcon = parts.icon,
        .actionButton = parts.button,
        .actionTransform = parts.icon,
    });
}

}  // namespace

void BuildShopPopup(Node& root, const Theme& theme, ShopPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Dialog(root, "ShopTitle");
    auto& scroll = dialog.body.GetNode().AddChild("list").Add<ScrollView>();
    // The height stays fixed however many sections there are; the rest is reached by scrolling.
    scroll.size = {0, ListHeight};
    auto& list = scroll.GetNode().AddChild("sections").Add<Column>();
    list.fitHeight = true;
    list.crossAlign = Align::Stretch;
    list.padding = {0, 12, 0, 12};
    list.spacing = 28;
    theme.MoreHints(scroll);
    const auto& icons = theme.Icons();
    const ShopDataProxy& shop = services.shop;

    Section free = MakeSection(list.GetNode(), theme, "free", "ShopFree");
    // Index 0 opens the section's only row, and both free cards go into it, so the place is asked
    // for once.
    Node& freePlace = NextCardPlace(free, theme, 0);
    auto& freeDollars = FreeCard(freePlace, theme, "freeDollars", icons.dollar);
    auto& freeGold = FreeCard(freePlace, theme, "freeGold", icons.gold);

    auto special = OfferCards(list.GetNode(), theme, "specialOffers", "ShopSpecialOffers",
                              shop.SpecialOffersData.size(), icons.specialOffer, "ShopGet");
    auto combo = OfferCards(list.GetNode(), theme, "comboPacks", "ShopComboPacks", shop.ComboPacks.size(),
                            icons.comboPack, "ShopGet");
    auto gold =
        OfferCards(list.GetNode(), theme, "goldBars", "ShopGoldBars", shop.GoldBarsPacks.size(), icons.gold, "ShopGet");
    auto cash =
        OfferCards(list.GetNode(), theme, "cashPacks", "ShopCashPacks", shop.CashPacks.size(), icons.cash, "ShopGet");
    auto exchange = OfferCards(list.GetNode(), theme, "exchange", "ShopExchange", shop.BarsToCashData.size(),
                               icons.dollar, "ShopGet", ButtonState::Gold);  // paid in gold bars

    // Moving the vectors leaves their pointers valid, as the card views live on nodes of the tree.
    root.Add<ShopPopupView>(ShopPopupView::Widgets{
        .closeButton = dialog.closeButton,
        .specialOffersCards = std::move(special),
        .comboPacksCards = std::move(combo),
        .goldBarsCards = std::move(gold),
        .cashPacksCards = std::move(cash),
        .exchangeBarsToCashCards = std::move(exchange),
        .freeDollarsCard = freeDollars,
        .freeGoldCard = freeGold,
    });
    // The services are a struct of references, so the presenter's copy still refers to the same
    // objects, which must outlive the popup.
    root.Add<ShopPopupPresenter>(services, theme);
}
