/*
 * Builds the manager popup under the given root: a themed dialog whose body stacks a subtitle, a
 * card with the worker's picture and texts, and a row with the two purchase buttons. Widgets are
 * made first and then handed by reference to the view, which fills in the texts for a particular
 * object in ConfigureView. The presenter is added to the same root last and gets the services.
 */
#include "ui/screens/manager/manager_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

void BuildManagerPopup(Node& root, const Theme& theme, ManagerPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Dialog(root, "ManagerPopupTitle");
    auto& body = dialog.body.GetNode();
    auto& subtitle = theme.Label(body, "subtitle", "", TextSize::Body, theme.Dark());
    subtitle.Fit(false, true);

    auto& card = theme.Card(body, "worker");
    auto& top = theme.MakeRow(card.GetNode(), "top", 24);
    top.fitHeight = true;
    theme.Icon(top.GetNode(), "workerImage", theme.Icons().manager, 240);
    auto& texts = theme.MakeColumn(top.GetNode(), "texts", 10);
    texts.flexible = 1;
    texts.fitHeight = true;
    texts.crossAlign = Align::Stretch;
    auto& positionTitle = theme.Label(texts.GetNode(), "positionTitle", "", TextSize::Title, theme.Dark());
    positionTitle.Fit(false, true);
    positionTitle.EditStyle().horizontal = TextAlign::Start;
    auto& positionDescription = theme.Label(texts.GetNode(), "positionDescription", "", TextSize::Body, theme.Dark());
    positionDescription.Fit(false, true);
    positionDescription.EditStyle().horizontal = TextAlign::Start;
    auto& reward = theme.MakeRow(texts.GetNode(), "reward", 10);
    reward.fitHeight = true;
    reward.mainAlign = Align::Start;
    // This caption is the same for every kind of manager, so it is looked up once here and is not
    // passed to the view.
    auto& rewardTitle =
        theme.Label(reward.GetNode(), "rewardTitle", theme.Text("HireReward"), TextSize::Small, theme.Dark());
    rewardTitle.Fit(true, true);
    auto& experience = theme.Label(reward.GetNode(), "experienceText", "", TextSize::Body, theme.Dark());
    experience.Fit(true, true);

    auto& buttons = theme.MakeRow(body, "buttons", 20);
    buttons.fitHeight = true;
    // Both captions are temporary: ConfigureView puts the gold price on hardButton, and the dollar
    // balance callback puts the dollar price on softButton.
    auto& hard = theme.TextButton(buttons.GetNode(), "hardButton", "Hire", ButtonState::Gold, {0, 170});
    auto& soft = theme.TextButton(buttons.GetNode(), "softButton", "Hire", ButtonState::Active, {0, 170});

    // The view keeps references to these widgets and to the theme, so they must live as long as it
    // does. The experience label is passed twice, as the text to fill and as the place the stars
    // fly from.
    root.Add<ManagerPopupView>(ManagerPopupView::Widgets{.softButton = soft,
                                                         .hardButton = hard,
                                                         .closeButton = dialog.closeButton,
                                                         .title = dialog.title,
                                                         .subtitle = subtitle,
                                                         .positionTitle = positionTitle,
                                                         .positionDescription = positionDescription,
                                                         .experienceText = experience,
                                                         .star = experience},
                               theme);
    // The services struct is copied into the presenter, but its members are references, so the
    // proxies behind them must outlive the popup.
    root.Add<ManagerPopupPresenter>(services);
}
