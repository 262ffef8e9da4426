/*
 * Presents the reward for reaching a player level and sees to its payment. Showing a level works
 * out its reward, keeps it in _unclaimed and lists what the level unlocks. A claim, a hide or a
 * further show then takes the reward from there, and an empty _unclaimed means nothing is owed.
 * The show counter ties a rewarded ad to the display it was started from.
 */
#include "ui/screens/new_level/new_level_screen_presenter.h"

#include <fmt/format.h>

#include "data/balances/game_balances.h"
#include "data/proxies/wallet_data_proxy.h"
#include "economy/managers/balance_managers.h"
#include "engine/scene/node.h"
#include "engine/ui/visibility_group.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/new_level/new_level_screen_view.h"

void NewLevelScreenPresenter::OnAwake() {
    _view = GetNode().Get<NewLevelScreenView>();
    auto& animated = _view->AnimatedRoot().GetNode();
    SetTransitions(std::make_unique<ScaleTransition>(CanvasGroup(), 0.0f, 1.0f, 0.5, &animated),
                   std::make_unique<ScaleTransition>(CanvasGroup(), 1.0f, 0.0f, 0.5, &animated));
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& extra) { OnShowScreen(extra); });
    // Covers closing without a claim. After an ordinary claim _unclaimed is already empty, so this
    // does nothing.
    _subscriptions += OnHideCallback.Subscribe([this] { CreditUnclaimed(); });
    _subscriptions += _view->CloseButtonClicked.Subscribe([this] { RewardClaimed(false); });
    _subscriptions += _view->RewardClaimed.Subscribe([this](bool withX3) { RewardClaimed(withX3); });
}

void NewLevelScreenPresenter::OnShowScreen(const std::any& extraData) {
    // A further level replaces the one on display: that one's single reward is not lost.
    CreditUnclaimed();
    // Counted before the level is looked up, so even a show that finds no data cancels an ad still
    // running for the previous one.
    ++_shows;
    const int* given = std::any_cast<int>(&extraData);
    const int level = given ? *given : LevelWithoutData;
    const auto* row = _s.balances.GetLevelInfo(level);
    // For a level without a balance row the view is not reconfigured and there is no reward, so
    // claims do nothing.
    if (!row) return;
    _unclaimed = Rewards().Of(level);

    std::vector<UnlockedItemViewInfo> records;
    const auto& sprites = _theme.Sprites();
    // A level that opens a location lists only that location; its ObjectsToUnlock are not read.
    if (row->UnlocksLevel) {
        records.push_back({&_theme.LocationPicture(row->GameLevelToUnlock), _theme.Text("NewLocation"),
                           _theme.Text(fmt::format("{}Title", row->GameLevelToUnlock))});
    } else {
        for (auto entry : row->ObjectsToUnlock) {
            // Entries that convert to no object id are left out of the list, without affecting the
            // reward.
            const auto id = ObjectsIdsConverter::ConvertSpecificId(entry);
            if (!id) continue;
            records.push_back({sprites.GetIcon(UnlockedObjectIcon(*id, row->ObjectsLevel)), _theme.Text(ToString(*id)),
                               _theme.Text(fmt::format("{}Title", row->ObjectsLevel))});
        }
    }
    _view->ConfigureScreen(
        {.Level = level, .Gold = _unclaimed->gold, .Cash = _unclaimed->cash, .RewardsInfo = records});
}

void NewLevelScreenPresenter::RewardClaimed(bool withX3) {
    if (!_unclaimed) return;
    if (!withX3) {
        // Comes before CloseScreen, so that the hide callback finds _unclaimed empty and doesn't
        // pay a second time.
        Give(*_unclaimed, 1);
        CloseScreen();
        return;
    }
    // An ad that ends after its reward went otherwise (closed from outside, or another level shown) pays nothing.
    _s.ads.ShowRewardedAds(
        [this, shown = _shows] {
            // An ad started at show 4 is ignored once another level makes the counter 5. The
            // second test catches a reward already paid while the counter stood still, as when the
            // screen was closed during the ad.
            if (shown != _shows || !_unclaimed) return;
            Give(*_unclaimed, 3);
            CloseScreen();
        },
        AdsPlacement::new_level);
}

void NewLevelScreenPresenter::Give(const LevelReward& reward, double factor) {
    _unclaimed.reset();
    Rewards().Credit(reward, factor);
}

// Made afresh for each use from the held services; the same helper works out the reward on show
// and credits it later.
LevelRewards NewLevelScreenPresenter::Rewards() const {
    return {_s.balances, _s.instantCash, _s.wallet};
}

// Does nothing when no reward is pending, so showing and hiding can both call it unconditionally.
void NewLevelScreenPresenter::CreditUnclaimed() {
    if (_unclaimed) Give(*_unclaimed, 1);
}
