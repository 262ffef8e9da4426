/*
 * Builds the event request popup: a dialog with the visitor's portrait and request, an
 * explanation, the price and three answers. The texts and icons set here are mostly placeholders
 * that the view replaces each time a request is shown. The tutorial targets are attached to the
 * answer buttons before the view and the presenter are added to the root.
 */
#include "ui/screens/event_popup/event_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/event_popup/event_popup_presenter.h"
#include "ui/screens/event_popup/event_popup_view.h"

namespace {
constexpr float PortraitSize = 260;
// 1009 - 260 - 28 = 721, where 28 is the gap in the visitor row; a change to that gap has to be
// made here too.
constexpr float TextWidth = 1009 - PortraitSize - 28;  // the dialog's body, less the portrait
}  // namespace

void BuildEventPopup(Node& root, const Theme& theme, EventScreensServices& services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "EventPopupTitle");
    Node& body = dialog.body.GetNode();

    // Who asks: the portrait with the job's badge on its corner, beside what he wants.
    Row& visitor = theme.MakeRow(body, "visitor", 28);
    visitor.crossAlign = Align::Center;
    ImageWidget& person = theme.Icon(visitor.GetNode(), "personIcon", theme.Icons().manager, PortraitSize);
    ImageWidget& job = theme.Icon(person.GetNode(), "jobIcon", theme.Icons().manager, 110);
    // The badge is a child of the portrait but outside its layout, so the anchor alone places it
    // and it moves with the portrait.
    job.ignoreLayout = true;
    job.Anchor({1, 0}, {0.8f, 0.2f});
    // A fixed width, so that the wrapped text is measured at the width it gets.
    Column& texts = theme.MakeColumn(visitor.GetNode(), "texts", 0);
    texts.size = {TextWidth, 0};
    // The width stays at `TextWidth`; the height starts at 0 and grows with the description.
    texts.Fit(false, true);
    texts.crossAlign = Align::Stretch;
    auto& description = theme.Label(texts.GetNode(), "descriptionText", "", TextSize::Body, theme.Dark());
    description.Fit(false, true);
    description.EditStyle().wrap = true;

    Column& howItWorks = theme.Card(body, "howItWorks");
    auto& howItWorksText = theme.Label(howItWorks.GetNode(), "howItWorksText", "", TextSize::Small, theme.Dark());
    howItWorksText.Fit(false, true);
    howItWorksText.EditStyle().wrap = true;

    // The whole row goes to the view as `priceBox`, so that a free request hides the pill together
    // with its text.
    Row& priceBox = theme.MakeRow(body, "priceBox", 12);
    priceBox.mainAlign = Align::Center;
    Row& pricePill = theme.Pill(priceBox.GetNode(), "pill");
    pricePill.padding = {36, 8, 36, 8};
    auto& price = theme.Label(pricePill.GetNode(), "priceText", "", TextSize::Counter);

    Row& answers = theme.MakeRow(body, "answers", 20);
    answers.crossAlign = Align::Stretch;
    // The title key is only a placeholder on both answers: `ConfigureView` sets their texts from
    // the event's record. The bribe button's label below is final.
    auto& negative = theme.TextButton(answers.GetNode(), "negativeButton", "EventPopupTitle", ButtonState::Inactive);
    auto& positive = theme.TextButton(answers.GetNode(), "positiveButton", "EventPopupTitle", ButtonState::Active);
    Button& ignore =
        theme.IconButton(body, "ignoreButton", ButtonLook::Ad, theme.Icons().video, {0, 150}, "EventBribe");
    // The events tutorial points at the answers.
    negative.GetNode().Add<TutorialTargetView>(services.tutorial, UiTargetId::NegativeEventAnswer);
    positive.GetNode().Add<TutorialTargetView>(services.tutorial, UiTargetId::PositiveEventAnswer);
    // Each answer has its own target id, so a tutorial step can point at one of them.
    ignore.GetNode().Add<TutorialTargetView>(services.tutorial, UiTargetId::BribeEventAnswer);

    // The negative answer is passed in two parts, its text and its plain button, because the view
    // only relabels it and listens to it. The positive one goes whole, since its look also changes
    // with the balance.
    root.Add<EventPopupView>(EventPopupView::Widgets{
        .closeButton = dialog.closeButton,
        .titleText = dialog.title,
        .priceText = price,
        .descriptionText = description,
        .howItWorksText = howItWorksText,
        .priceBox = priceBox.GetNode(),
        .negativeButtonText = negative.MainText(),
        .jobIcon = job,
        .personIcon = person,
        .positiveButton = positive,
        .negativeButton = negative.GetButton(),
        .ignoreButton = ignore,
    });
    // Added after the view, which the presenter looks up on this node when it awakes. It keeps
    // `services` by reference, so they must outlive the popup.
    root.Add<EventPopupPresenter>(services);
}
