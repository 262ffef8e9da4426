/*
 * Builds the rate-us dialog: a row of stars, the question and two answer buttons. The buttons,
 * with the dialog's own close button, go to the view, and the presenter listens to the view.
 */
#include "ui/screens/rate_us/rate_us_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/rate_us/rate_us_popup_presenter.h"
#include "ui/screens/rate_us/rate_us_popup_view.h"

void BuildRateUsPopup(Node& root, const Theme& theme, GameActionsListenerDataProxy& gameActions, UrlOpener& urlOpener,
                      const Settings& settings) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "RateUsTitle");
    Row& stars = theme.MakeRow(dialog.body.GetNode(), "stars", 12);
    stars.mainAlign = Align::Center;
    // The stars are decoration: they are named "star1" to "star5", and none is handed to the view,
    // so tapping one gives no rating.
    for (int i = 0; i < 5; ++i)
        theme.Icon(stars.GetNode(), "star" + std::to_string(i + 1), theme.Icons().starGold, 130);
    theme.Paragraph(dialog.body.GetNode(), "RateUsQuestion");
    Row& answers = theme.MakeRow(dialog.body.GetNode(), "answers", 24);
    answers.mainAlign = Align::Center;
    // Built in the Inactive state, yet wired to the view just like the yes button.
    auto& no = theme.TextButton(answers.GetNode(), "noButton", "RateUsNo", ButtonState::Inactive, {400, 150});
    auto& yes = theme.TextButton(answers.GetNode(), "yesButton", "RateUsYes", ButtonState::Active, {400, 150});
    root.Add<RateUsPopupView>(RateUsPopupView::Widgets{
        .yesButton = yes.GetButton(),
        .noButton = no.GetButton(),
        .closeButton = dialog.closeButton,
    });
    // Added after the view, which the presenter looks up on this node when it wakes.
    root.Add<RateUsPopupPresenter>(gameActions, urlOpener, settings);
}
