/*
 * Builds the contract offers popup: a dialog with a scroll area of fixed height for the cards and
 * a refresh button below it. No cards are made here; the view creates them in the column each time
 * the presenter hands it a list.
 */
#include "ui/screens/new_contracts/new_contracts_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/new_contracts/new_contracts_popup_presenter.h"
#include "ui/screens/new_contracts/new_contracts_popup_view.h"

namespace {
constexpr float ListHeight = 1300;  // room for about four cards; the fifth scrolls in
}

void BuildNewContractsPopup(Node& root, const Theme& theme, NewContractsServices& services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "NewContractsTitle");
    auto& scroll = dialog.body.GetNode().AddChild("Scroll").Add<ScrollView>();
    scroll.size = {0, ListHeight};
    // ShowCards destroys every child of this column before adding new cards, so nothing permanent
    // should be placed in it.
    Column& cards = theme.MakeColumn(scroll.GetNode(), "CardsContainer", 16);
    cards.Fit(false, true);
    cards.crossAlign = Align::Stretch;
    scroll.content = &cards;
    theme.MoreHints(scroll);
    Button& refresh = theme.IconButton(dialog.body.GetNode(), "refreshButton", ButtonLook::Ad, theme.Icons().video,
                                       {0, 170}, "NewContractsRefresh");
    root.Add<NewContractsPopupView>(
        NewContractsPopupView::Widgets{
            .cardsContainer = cards,
            .scroll = scroll,
            .closeButton = dialog.closeButton,
            .refreshButton = refresh,
        },
        theme);
    // Added after the view, which the presenter looks up on this same node when it awakes. The
    // services are kept by reference and must outlive it.
    root.Add<NewContractsPopupPresenter>(services);
}
