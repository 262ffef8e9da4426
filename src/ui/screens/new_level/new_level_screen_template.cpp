/*
 * Builds the widget tree of a pop-up dialog from top to bottom: the level star, a centred row with
 * cash and gold, the unlock cards and the two claim buttons. The view component is then added with
 * references to those widgets, and the presenter after it with the services and the theme. The
 * cash and gold labels start empty and get their text from the view.
 */
#include "ui/screens/new_level/new_level_screen_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/common/card_parts.h"
#include "ui/screens/new_level/new_level_screen_view.h"

namespace {
// The cards are created once, up front: a level with fewer unlocks leaves the rest hidden, and
// records past the fifth get no card.
constexpr std::size_t CardSlots = 5;
}

void BuildNewLevelScreen(Node& root, const Theme& theme, NewLevelScreenServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Dialog(root, "NewLevelTitle");
    auto& body = dialog.body.GetNode();

    auto& level = LevelStar(body, theme, 260);

    auto& rewards = theme.MakeRow(body, "rewards", 60);
    rewards.fitHeight = true;
    rewards.mainAlign = Align::Center;
    auto& cash = theme.Label(rewards.GetNode(), "cash", "", TextSize::Title, theme.Dark());
    cash.Fit(true, true);
    auto& gold = theme.Label(rewards.GetNode(), "gold", "", TextSize::Title, theme.Dark());
    gold.Fit(true, true);

    auto cards = BuildUnlockedCards(body, theme, CardSlots);

    auto& buttons = theme.MakeRow(body, "buttons", 20);
    buttons.fitHeight = true;
    auto& claim = theme.TextButton(buttons.GetNode(), "simpleClaimButton", "Claim", ButtonState::Active, {0, 170});
    auto& ads = theme.TextButton(buttons.GetNode(), "adsX3Button", "ClaimX3", ButtonState::Ads, {0, 170});

    root.Add<NewLevelScreenView>(NewLevelScreenView::Widgets{
        .animatedRoot = dialog.root,
        .closeButton = dialog.closeButton,
        .adsX3Button = ads.GetButton(),
        .simpleClaimButton = claim.GetButton(),
        .levelText = level,
        .cashText = cash,
        .goldText = gold,
        .cards = std::move(cards),
    });
    root.Add<NewLevelScreenPresenter>(services, theme);
}
