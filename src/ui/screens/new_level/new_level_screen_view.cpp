/*
 * Turns three button clicks into two subjects, a close request and a claim whose flag is true for
 * the ad button and false for the plain one, and writes a level record into the widgets and unlock
 * cards.
 */
#include "ui/screens/new_level/new_level_screen_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"

void NewLevelScreenView::OnAwake() {
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { CloseButtonClicked.Publish(); });
    _subscriptions += _widgets.adsX3Button.Clicked.Subscribe([this] { RewardClaimed.Publish(true); });
    _subscriptions += _widgets.simpleClaimButton.Clicked.Subscribe([this] { RewardClaimed.Publish(false); });
}

void NewLevelScreenView::ConfigureScreen(const NewLevelScreenViewInfo& info) {
    _widgets.levelText.SetText(std::to_string(info.Level));
    _widgets.cashText.SetText(info.Cash.ToText() + " <sprite=0>");
    _widgets.goldText.SetText(info.Gold.ToText() + " <sprite=1>");
    _widgets.cards.SetCards(info.RewardsInfo);
}
