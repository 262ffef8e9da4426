/*
 * Builds the widget tree of the active event popup from the theme's pieces: a card with the
 * effect, a rating row, a row with the time left and the ad button. Texts that depend on the event
 * start empty. The widgets are then handed to the view by reference, and the presenter is added to
 * the same root to drive it.
 */
#include "ui/screens/active_event_popup/active_event_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/active_event_popup/active_event_popup_presenter.h"
#include "ui/screens/active_event_popup/active_event_popup_view.h"

namespace {
constexpr float IconSize = 200;
// Comes to 729 units; the final 24 is the spacing of the heading row between icon and texts, so
// the two must change together.
constexpr float TextWidth = 1009 - 56 - IconSize - 24;  // the card inside the dialog's body, less the icon
}  // namespace

void BuildActiveEventPopup(Node& root, const Theme& theme, EventScreensServices& services) {
    const ThemeIcons& icons = theme.Icons();
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "EventPopupTitle");
    Node& body = dialog.body.GetNode();

    // The effect: its picture with the answer's mark, its name and what it does.
    Column& effect = theme.Card(body, "effect");
    Row& heading = theme.MakeRow(effect.GetNode(), "heading", 24);
    heading.crossAlign = Align::Center;
    ImageWidget& icon = theme.Icon(heading.GetNode(), "icon", icons.arrowUp, IconSize);
    ImageWidget& positiveIcon = theme.Icon(icon.GetNode(), "positiveResultIcon", icons.check, 90);
    ImageWidget& negativeIcon = theme.Icon(icon.GetNode(), "negativeResultIcon", icons.close, 90);
    // Both marks take the same corner of the icon, outside its layout. The pivot leaves 0.2 of
    // each 90-unit mark, 18 units, hanging over the edge.
    for (ImageWidget* mark : {&positiveIcon, &negativeIcon}) {
        mark->ignoreLayout = true;
        mark->Anchor({1, 0}, {0.8f, 0.2f});
    }
    Column& texts = theme.MakeColumn(heading.GetNode(), "texts", 8);
    texts.size = {TextWidth, 0};  // fixed, so that the wrapped description is measured at its width
    // Width stays as set and only the height follows the contents, so a longer description makes
    // the card taller, not wider.
    texts.Fit(false, true);
    texts.crossAlign = Align::Stretch;
    auto& infoTitle = theme.Label(texts.GetNode(), "infoTitle", "", TextSize::Button, theme.Dark());
    infoTitle.Fit(false, true);
    auto& infoDescription = theme.Label(texts.GetNode(), "infoDescription", "", TextSize::Small, theme.Dark());
    infoDescription.Fit(false, true);
    infoDescription.EditStyle().wrap = true;

    // What the answer did to the rating.
    Row& rating = theme.MakeRow(body, "rating", 16);
    rating.mainAlign = Align::Center;
    rating.crossAlign = Align::Center;
    // Both outcomes are built, each with a star and a hint, and go to the view as nodes; nothing
    // is hidden here.
    ImageWidget& ratingUp = theme.Icon(rating.GetNode(), "ratingUp", icons.starGold, 90);
    ImageWidget& ratingDown = theme.Icon(rating.GetNode(), "ratingDown", icons.starEmpty, 90);
    auto& positiveHint = theme.Label(rating.GetNode(), "positiveHint", theme.Text("EventPositiveHint"), TextSize::Small,
                                     TextMaterialType::Green);
    auto& negativeHint = theme.Label(rating.GetNode(), "negativeHint", theme.Text("EventNegativeHint"), TextSize::Small,
                                     TextMaterialType::Red);

    // The time left of the bonus's whole time.
    Row& times = theme.MakeRow(body, "times", 16);
    times.crossAlign = Align::Center;
    theme.Icon(times.GetNode(), "clock", icons.clock, 90);
    Slider& progress = theme.ProgressBar(times.GetNode(), "progress", {0, 64}).slider;
    // The bar is made with zero width and takes what the clock and the total time leave free in
    // the row.
    progress.flexible = 1;
    auto& remain = theme.Label(progress.GetNode(), "remainTime", "", TextSize::Small);
    // The label lies over the bar, not beside it: it is out of the layout, fills the slider with 6
    // units off each side, and does not resize to its text.
    remain.ignoreLayout = true;
    remain.Fit(false, false);
    remain.Fill({6, 0, 6, 0});
    auto& total = theme.Label(times.GetNode(), "totalTime", "", TextSize::Body, theme.Dark());

    Button& watch = theme.IconButton(body, "watchButton", ButtonLook::Ad, icons.video, {0, 170}, "Add10Min");
    // Finds the caption that IconButton made inside the button. The caption is optional there, so
    // the key above must stay: the pointer is dereferenced below without a check.
    auto* watchText = watch.GetNode().GetInChildren<TextWidget>();

    // The view goes on before the presenter, whose OnAwake looks it up on this node and subscribes
    // to its clicks straight away.
    root.Add<ActiveEventPopupView>(
        ActiveEventPopupView::Widgets{
            .icon = icon,
            .positiveResultIcon = positiveIcon.GetNode(),
            .negativeResultIcon = negativeIcon.GetNode(),
            .closeButton = dialog.closeButton,
            .watchButton = watch,
            .watchButtonText = *watchText,
            .popupTitle = dialog.title,
            .infoTitle = infoTitle,
            .infoDescription = infoDescription,
            .remainTime = remain,
            .totalTime = total,
            .progress = progress,
            .ratingUp = ratingUp.GetNode(),
            .ratingDown = ratingDown.GetNode(),
            .positiveHint = positiveHint.GetNode(),
            .negativeHint = negativeHint.GetNode(),
        },
        theme);
    // The presenter keeps a reference to the services, so they must outlive this screen.
    root.Add<ActiveEventPopupPresenter>(services);
}
