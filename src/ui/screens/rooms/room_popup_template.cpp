/*
 * Builds the widget trees of the power and marketing room popups and puts a view and a presenter
 * on each root node. Both go through one shared builder for the sheet, the room card and the two
 * buttons, then add their own rows to the figures card it hands back. The view receives references
 * to these widgets and fills in their texts and sprites later. It is added before the presenter,
 * whose `OnAwake` fetches it from the same node.
 */
#include "ui/screens/rooms/room_popup_template.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/common/card_parts.h"

namespace {

constexpr float PictureSize = 300;

/// One figure of the room: an icon, what it is, its value and, in green, what the next level adds.
struct FigureParts {
    // Both are references to widgets in the row `Figure` builds, so they are valid only while
    // those nodes exist.
    TextWidget& value;
    TextWidget& gain;
};

// The label is the flexible part of the row, while value and gain fit their own text. Value and
// gain start empty; the view's `ConfigureView` writes them at each refresh.
FigureParts Figure(Node& parent, const Theme& theme, std::string name, const Sprite& icon, std::string_view key) {
    auto& row = theme.MakeRow(parent, std::move(name), 14);
    row.fitHeight = true;
    row.Fit(false, true);
    theme.Icon(row.GetNode(), "icon", icon, 72);
    auto& label = theme.Label(row.GetNode(), "label", theme.Text(key), TextSize::Body, theme.Dark());
    label.Fit(false, true);
    label.flexible = 1;
    label.EditStyle().horizontal = TextAlign::Start;
    auto& value = theme.Label(row.GetNode(), "value", "", TextSize::Body, theme.Dark());
    value.Fit(true, true);
    auto& gain = theme.Label(row.GetNode(), "gain", "", TextSize::Body, TextMaterialType::Green);
    gain.Fit(true, true);
    return {value, gain};
}

/// The sheet, its room card and its buttons; `figures` is the card under the room's, for the room's own rows.
struct RoomSheet {
    UpgradableRoomPopupView::Widgets widgets;
    Column& figures;
};

// Both popups use the same two target ids, so the room stored in `Data` is what tells a power room
// button from a marketing one.
HoldToUpgradeButton& TargetedButton(Node& parent, const Theme& theme, std::string name, ButtonState state,
                                    UiTargetId target, TutorialDataProxy& tutorial, RoomId room) {
    auto& button = UpgradeButton(parent, theme, std::move(name), state, {0, 180});
    button.GetNode().Add<TutorialTargetView>(tutorial, target).Data = ObjectId(room);
    return button;
}

// The room's name serves twice: as the sheet's title and, with "Tagline" appended, as the text key
// of the card's title. A new room therefore needs a text under that key.
RoomSheet BuildSheet(Node& root, const Theme& theme, RoomId room, TutorialDataProxy& tutorial) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Sheet(root, ToString(room));
    auto& card = theme.Card(dialog.body.GetNode(), "room");
    // The cash icon only fills the place: `ConfigureView` replaces the picture's sprite with the
    // room's image.
    auto header = CardHeader(card.GetNode(), theme, theme.Icons().cash, PictureSize);
    header.title.SetText(theme.Text(fmt::format("{}Tagline", ToString(room))));
    // Pointers, because an array cannot hold references. The size has to match `activeStars` in
    // the view's `Widgets`, and index i is the star lit once the milestone's value exceeds i.
    std::array<ImageWidget*, 4> stars{};
    auto& starRow = theme.MakeRow(header.details.GetNode(), "stars", 8);
    starRow.fitHeight = true;
    starRow.mainAlign = Align::Start;
    for (int i = 0; i < 4; ++i)
        stars[i] = &theme.Icon(starRow.GetNode(), fmt::format("star{}", i), theme.Icons().starEmpty, 64);
    auto bar = theme.ProgressBar(header.details.GetNode(), "progress", {0, 60});
    auto& reward = theme.MakeRow(header.details.GetNode(), "reward", 10);
    reward.fitHeight = true;
    reward.mainAlign = Align::Start;
    auto& rewardText = theme.Label(reward.GetNode(), "rewardText", "", TextSize::Small, theme.Dark());
    rewardText.Fit(true, true);
    auto& rewardValue = theme.Label(reward.GetNode(), "rewardValue", "", TextSize::Body, theme.Dark());
    rewardValue.Fit(true, true);

    // Created empty between the room card and the buttons; the caller adds its rows after this
    // function returns.
    auto& figures = theme.Card(dialog.body.GetNode(), "figures");
    auto& buttons = theme.MakeRow(dialog.body.GetNode(), "buttons", 20);
    buttons.fitHeight = true;
    auto& hard = TargetedButton(buttons.GetNode(), theme, "hardButton", ButtonState::Gold,
                                UiTargetId::HardBuyOrUpgradeButton, tutorial, room);
    auto& soft = TargetedButton(buttons.GetNode(), theme, "softButton", ButtonState::Active,
                                UiTargetId::SoftBuyOrUpgradeButton, tutorial, room);
    // `milestoneRewardIcon` is the reward value's widget again: the icon is a sprite tag inside
    // that text, so the experience animation starts from the text's centre.
    return {{
                .mainImage = header.picture,
                .activeStars = stars,
                .closeButton = dialog.closeButton,
                .milestoneRewardText = rewardText,
                .milestoneRewardValue = rewardValue,
                .milestoneRewardIcon = rewardValue,
                .progressLevelText = bar.label,
                .progressSlider = bar.slider,
                .softButton = soft,
                .hardButton = hard,
            },
            figures};
}

}  // namespace

void BuildPowerRoomPopup(Node& root, const Theme& theme, RoomPopupServices services) {
    auto sheet = BuildSheet(root, theme, RoomId::PowerRoom, services.tutorial);
    auto power = Figure(sheet.figures.GetNode(), theme, "power", theme.Icons().energy, "RoomEnergy");
    // The view and the presenter both keep `theme` by reference, so it must outlive the popup.
    root.Add<PowerRoomPopupView>(sheet.widgets, PowerRoomPopupView::Figures{power.value, power.gain}, theme);
    root.Add<PowerRoomPopupPresenter>(services, theme);
}

// Unlike the power room, this popup has two figure rows and a data source of its own. The
// presenter keeps `marketing` as a reference, so it must live as long as the popup.
void BuildMarketingRoomPopup(Node& root, const Theme& theme, RoomPopupServices services,
                             const MarketingDataProxy& marketing) {
    auto sheet = BuildSheet(root, theme, RoomId::Marketing, services.tutorial);
    auto income = Figure(sheet.figures.GetNode(), theme, "income", theme.Icons().dollar, "RoomIncomeBonus");
    auto legendary =
        Figure(sheet.figures.GetNode(), theme, "legendary", theme.Icons().contracts, "RoomLegendaryChance");
    root.Add<MarketingRoomPopupView>(
        sheet.widgets, MarketingRoomPopupView::Figures{income.value, income.gain, legendary.value, legendary.gain},
        theme);
    root.Add<MarketingRoomPopupPresenter>(services, marketing, theme);
}
