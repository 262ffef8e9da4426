/*
 * Runs the room popups: it gathers a room's level, prices and milestones into one record, hands
 * that to the view with click handlers, and carries out the purchases those clicks ask for. A
 * click charges the wallet, changes the room through the rooms proxy and ends in `OnRoomUpdated`,
 * which rebuilds the record so that the view shows the new level and prices. The base class holds
 * these steps, and the power and marketing presenters supply the room, its images and its figures.
 * The rooms, prices and energy used along the way depend on `_currentGameLevel`, which is set on
 * show, before the first record of that show is built.
 */
#include "ui/screens/rooms/upgradable_room_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/enum_steps.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/toasts/no_energy_toast_view.h"

namespace {

// The same constant the view's record tests against, so presenter and view agree on when a room is
// maxed.
constexpr int MaxLevel = GameFlowObjectDataProxy::MaxLevel;

bool IsPriceEffect(EffectType type) {
    return type == EffectType::PurchaseUpgradePriceMultiplier;
}

}  // namespace

UpgradableRoomPopupPresenter::UpgradableRoomPopupPresenter(RoomPopupServices services, const Theme& theme)
    : ScreenWithTutorialPresenter(services.tutorial, services.cameras), _s(services), _theme(theme) {}

// These subscriptions last as long as the presenter, unlike `_milestones`, which is dropped on
// hide. A price effect that arrives before the first show refreshes the room of `Level1`, the
// initial value of `_currentGameLevel`.
void UpgradableRoomPopupPresenter::OnAwake() {
    _view = GetNode().Get<UpgradableRoomPopupView>();
    UseFadeTransitions(0.5, 0.3);
    _subscriptions += _view->CloseButtonClicked.Subscribe([this] { OnCloseClicked(); });
    // The price effect re-prices the room, shown or hidden.
    _subscriptions += _s.effects.EffectAdded().Subscribe([this](const EffectPerformData& effect) {
        if (IsPriceEffect(effect.Type)) GenerateRoomInfo();
    });
    _subscriptions += _s.effects.EffectFinished().Subscribe([this](EffectType type) {
        if (IsPriceEffect(type)) GenerateRoomInfo();
    });
}

// Looked up on each call instead of being kept, because the game level may differ from one show to
// the next.
RoomDataProxy& UpgradableRoomPopupPresenter::Room() const {
    return _s.rooms.GetData(_currentGameLevel, CurrentRoomId());
}

// Reads the live level, not the one in a click's upgrade data, which was taken when the view was
// last configured.
bool UpgradableRoomPopupPresenter::IsMaxed() const {
    return Room().Level().Value() >= MaxLevel;
}

// The game level must be set before `GenerateRoomInfo`, which reads the room through it. A toast
// left from an earlier show is disposed first. The milestone subscription is cleared before the
// maxed check, so a maxed room keeps none from before; it has no further level to gain and needs
// no new one.
void UpgradableRoomPopupPresenter::OnShowScreen(const std::any& extraData) {
    ScreenWithTutorialPresenter::OnShowScreen(extraData);
    _currentGameLevel = _s.levels.ObservableCurrentLevel().Value();
    if (auto* toast = _toastView.Get()) toast->Dispose();
    _toastView.Reset();
    GenerateRoomInfo();
    _milestones = {};
    if (IsMaxed()) return;
    // Buying the room counts as a milestone too: it pays the purchase experience.
    _milestones = Room().DataMilestoneChanged().Subscribe([this](const ChangedDataMilestoneData& data) {
        // Read when the milestone is reached, so the animation starts from where the reward stands
        // at that moment.
        const glm::vec2 from = _view->MilestoneRewardIcon().GetRect().Center();
        _s.playerLevel.AddExperienceWithAnimation(data.ExperienceForMilestone, {from, 0});
    });
}

// The base needs only a refresh and ignores the old level and the count. The power room overrides
// this to raise its energy limits by them.
void UpgradableRoomPopupPresenter::OnRoomUpdated(int, int) {
    GenerateRoomInfo();
}

// Fills the fields both rooms share and leaves the room's own figures at their defaults; each
// `GenerateRoomInfo` sets its own before passing the record to the view.
UpgradableRoomPopupViewInfo UpgradableRoomPopupPresenter::CreateBaseRoomViewInfo() {
    const RoomId room = CurrentRoomId();
    const GameLevelId level = _currentGameLevel;
    const PipelineObjectUpgradeData upgrade = _s.prices.GetUpgradeData(ObjectId(room));
    const auto milestones = Room().Milestones();
    const DataMilestone data = milestones.dataMilestone;
    const auto& sprites = _theme.Sprites();

    UpgradableRoomPopupViewInfo info;
    info.IsPurchased = upgrade.IsPurchased;
    info.Milestone = milestones.visualMilestone;
    info.MainImage = sprites.GetIcon(GetRoomImage(milestones.visualMilestone));
    info.StarIcon = sprites.GetIcon(IconType::Star);
    info.EmptyStarIcon = sprites.GetIcon(IconType::EmptyStar);
    info.Level = upgrade.Level;
    // A bought room shows what its next data milestone pays, one not yet bought what the purchase
    // pays.
    info.Experience = upgrade.IsPurchased ? _s.balances.GetExperienceForMilestone(level, Next(data))
                                          : _s.balances.GetPurchaseExperience(level, ObjectId(room));
    // The last and next milestone levels are the two ends of the progress bar. From `Milestone15`
    // on, the bar runs to `MaxLevel` instead of to another milestone.
    info.LastMilestoneLevel = _s.balances.GetLevelForMilestone(data);
    info.NextMilestoneLevel =
        data == DataMilestone::Milestone15 ? MaxLevel : _s.balances.GetLevelForMilestone(Next(data));
    info.EnergyPrice = upgrade.Energy;
    info.SoftPrice = upgrade.Dollars;
    info.HardPrice = upgrade.Gold;
    // Each click works on a copy of its own: an upgrade configures the view again, which replaces these
    // handlers, and what they hold, while they run.
    info.OnSoftClicked = [this, room, upgrade](Widget& button, ButtonState state) {
        SoftUpgradeClicked(button, state, room, PipelineObjectUpgradeData(upgrade));
    };
    info.OnHardClicked = [this, room, upgrade](Widget&) {
        HardUpgradeClicked(room, PipelineObjectUpgradeData(upgrade));
    };
    // Pointers to the live balances instead of their values, so the soft button can follow them
    // between two refreshes.
    info.DollarsBalance = &_s.wallet.DollarsBalance();
    info.EnergyBalance = &_s.energy.GetEnergyData(level);
    return info;
}

// The checks run in order: maxed, ad, energy, dollars. The ad comes before the others because it
// costs neither energy nor dollars.
void UpgradableRoomPopupPresenter::SoftUpgradeClicked(Widget& button, ButtonState state, RoomId room,
                                                      const PipelineObjectUpgradeData& upgrade) {
    // A held button may click once more after the last level: a maxed room is charged nothing.
    if (IsMaxed()) return;
    if (state == ButtonState::Ads) {
        _s.ads.ShowRewardedAds(
            [this, room, upgrade] {
                // Runs later, when `upgrade` of the outer call is gone, hence the capture by copy.
                // The room may have reached the last level in the meantime, so that is checked
                // again.
                if (!IsMaxed()) UpgradeRoom(room, upgrade.Level, 1, CurrencyType::Ads, BigAmount());
            },
            AdsPlacement::upgrade);
        return;
    }
    // Energy is checked before the wallet is touched, so a click without enough energy takes no
    // dollars. It turns the soft button into "Proceed" and shows a toast at its centre.
    if (!_s.energy.HasRequiredEnergy(_currentGameLevel, upgrade.Energy)) {
        ShowEnergyProceedAction();
        _toastView = _s.toasts.Create({.position = button.GetRect().Center()});
        return;
    }
    // Energy is used inside the callback, so it is spent only when the dollars were taken. The
    // callback captures by reference and relies on running before this function returns.
    _s.wallet.TryConsume(CurrencyType::Dollars, upgrade.Dollars, [&] {
        _s.energy.UseEnergy(_currentGameLevel, upgrade.Energy);
        // Level 0 means not bought, so the same button buys the room first and adds one level at a
        // time afterwards.
        if (upgrade.Level < 1) {
            PurchaseRoom(room, upgrade.Level, CurrencyType::Dollars, upgrade.Dollars);
        } else {
            UpgradeRoom(room, upgrade.Level, 1, CurrencyType::Dollars, upgrade.Dollars);
        }
    });
}

// The point where a room can change what the gold step costs: the base charges the listed price,
// the power room may charge nothing.
void UpgradableRoomPopupPresenter::HardUpgradeClicked(RoomId room, const PipelineObjectUpgradeData& upgrade) {
    HardUpgrade(room, upgrade, upgrade.Gold);
}

// `charged` goes to the wallet, while `upgrade.Gold` goes to analytics. The two differ when the
// power room's tutorial makes the step free.
void UpgradableRoomPopupPresenter::HardUpgrade(RoomId room, const PipelineObjectUpgradeData& upgrade,
                                               const BigAmount& charged) {
    if (IsMaxed()) return;  // as for the soft button
    _s.wallet.TryConsume(CurrencyType::Gold, charged, [&] {
        if (upgrade.IsPurchased) {
            // Cuts the step so that it ends at `MaxLevel`: with a step of 5 and 3 levels left,
            // min(5, 3) adds 3.
            UpgradeRoom(room, upgrade.Level,
                        std::min(PipelinesContentProvider::GoldUpgradeLevels, MaxLevel - upgrade.Level),
                        CurrencyType::Gold, upgrade.Gold);
        } else {
            PurchaseRoom(room, upgrade.Level, CurrencyType::Gold, upgrade.Gold);
        }
    });
}

// The caller has already charged; `price` is only reported. The room is changed before
// `OnRoomUpdated`, since the refresh reads it back. Buying counts as one added level, from 0 to 1,
// so the power room raises its energy limit for level 1 too.
void UpgradableRoomPopupPresenter::PurchaseRoom(RoomId room, int currentLevel, CurrencyType currency,
                                                const BigAmount& price) {
    _s.rooms.Purchase(_currentGameLevel, room);
    OnRoomUpdated(currentLevel, 1);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::buy_object, {{AnalyticsKeys::location, _currentGameLevel},
                                                                     {AnalyticsKeys::name, ObjectId(room)},
                                                                     {AnalyticsKeys::price_type, currency},
                                                                     {AnalyticsKeys::amount, price}});
    _s.actions.PerformActions(_currentGameLevel, {GameActionData{.GameActionType = TaskAction::BuyObject,
                                                                 .LargeAmount = BigAmount(1),
                                                                 .Extra = CurrentRoomId()}});
}

// Shared by dollars, ads and gold; payment is settled before the call, and `currency` and `price`
// serve the analytics event alone. The level must rise before `OnRoomUpdated` rebuilds the record
// from it.
void UpgradableRoomPopupPresenter::UpgradeRoom(RoomId room, int currentLevel, int levelsToAdd, CurrencyType currency,
                                               const BigAmount& price) {
    _s.rooms.TryToUpgrade(_currentGameLevel, room, levelsToAdd);
    TrackRoomUpgrade(levelsToAdd);
    OnRoomUpdated(currentLevel, levelsToAdd);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::object_upgraded, {{AnalyticsKeys::location, _currentGameLevel},
                                                                          {AnalyticsKeys::name, ObjectId(room)},
                                                                          {AnalyticsKeys::lvl, levelsToAdd},
                                                                          {AnalyticsKeys::price_type, currency},
                                                                          {AnalyticsKeys::amount, price}});
}

// The amount is the number of levels, so a gold step of 5 is one action worth 5. A purchase is
// reported as `BuyObject` instead and does not pass through here.
void UpgradableRoomPopupPresenter::TrackRoomUpgrade(int levels) {
    _s.actions.PerformActions(_currentGameLevel, {GameActionData{.GameActionType = TaskAction::Upgrade,
                                                                 .LargeAmount = BigAmount(levels),
                                                                 .Extra = CurrentRoomId()}});
}

// "Proceed" stays on the soft button until the next `GenerateRoomInfo` configures the view again.
void UpgradableRoomPopupPresenter::ShowEnergyProceedAction() {
    _s.energy.SetIsLimitReached(_s.levels.CurrentGameLevel(), true);
    // The rooms answer a focus on the power room as a tap on it, and bring this popup back after it.
    _view->ShowEnergyProceedAction(
        [this] { _s.cameras.CallFocusOn(FocusRequest(RoomId::PowerRoom), FocusRequest(CurrentRoomId())); });
}

// `Null`, before the first visual milestone, falls to the default image, as does any value not
// listed.
IconType PowerRoomPopupPresenter::GetRoomImage(VisualMilestone milestone) const {
    switch (milestone) {
        case VisualMilestone::Milestone1: return IconType::Generator1Icon;
        case VisualMilestone::Milestone2: return IconType::Generator2Icon;
        case VisualMilestone::Milestone3: return IconType::Generator3Icon;
        default: return IconType::Generator0Icon;
    }
}

// The view is fetched by its own type because the base keeps its pointer private. For a room not
// yet bought, `Level` is 0 and the next figure is that of level 1.
void PowerRoomPopupPresenter::GenerateRoomInfo() {
    auto info = CreateBaseRoomViewInfo();
    const GameLevelId level = CurrentGameLevel();
    info.UsedEnergy = _s.energy.GetUsedEnergy(level);
    info.AvailableEnergy = _s.energy.GetAvailableEnergy(level);
    info.NextLevelEnergy = _s.energy.GetEnergyForRoomLevel(level, info.Level + 1);
    GetNode().Get<PowerRoomPopupView>()->ConfigureView(info);
}

// Decided at the click and not when the button was drawn, so the step is free exactly while the
// tutorial is the active one. Analytics still gets the listed gold price.
void PowerRoomPopupPresenter::HardUpgradeClicked(RoomId room, const PipelineObjectUpgradeData& upgrade) {
    const bool free = _s.tutorial.ActiveTutorialId() == TutorialScenarioId::NoEnergyTutorial;
    HardUpgrade(room, upgrade, free ? BigAmount() : upgrade.Gold);
}

// Limits are raised once per level, not once per step: from level 4 with 5 added, the calls are
// for 5, 6, 7, 8 and 9. They come before the refresh, so the popup shows the new available energy.
void PowerRoomPopupPresenter::OnRoomUpdated(int oldLevel, int addedLevels) {
    for (int i = 1; i <= addedLevels; ++i) _s.energy.UpgradeEnergyLimits(CurrentGameLevel(), oldLevel + i);
    GenerateRoomInfo();
}

// The level is taken from the levels proxy because `_currentGameLevel` still holds the previous
// show's value until the base method runs at the end.
void PowerRoomPopupPresenter::OnShowScreen(const std::any& extraData) {
    const GameLevelId level = _s.levels.CurrentGameLevel();
    if (!_s.tutorial.IsTutorialFinished(TutorialScenarioId::NoEnergyTutorial) &&
        _s.energy.GetEnergyLimitStatus(level).Value()) {
        // The popup may be shown again before the tutorial is finished; clearing first keeps one
        // set of subscriptions instead of stacking them.
        _tutorialSteps.Clear();
        _s.tutorial.StartTutorial(TutorialScenarioId::NoEnergyTutorial);
        auto* view = GetNode().Get<PowerRoomPopupView>();
        // The step can be null, and a step can hold several pointers; one at the gold button
        // relabels it. This changes the text alone: the free price itself comes from
        // `HardUpgradeClicked`.
        _tutorialSteps += _s.tutorial.CurrentStep().Subscribe([view](const TutorialStepSo* step) {
            if (!step) return;
            for (const auto& pointer : step->PointersInfo)
                if (pointer.uiTargetId == UiTargetId::HardBuyOrUpgradeButton) view->ReplaceHardWithFree();
        });
        // The end of this tutorial drops both subscriptions; the end of another leaves them in
        // place.
        _tutorialSteps += _s.tutorial.TutorialFinished().Subscribe([this](TutorialScenarioId id) {
            if (id == TutorialScenarioId::NoEnergyTutorial) _tutorialSteps.Clear();
        });
    }
    UpgradableRoomPopupPresenter::OnShowScreen(extraData);
}

IconType MarketingRoomPopupPresenter::GetRoomImage(VisualMilestone milestone) const {
    switch (milestone) {
        case VisualMilestone::Milestone1: return IconType::Marketing1Icon;
        case VisualMilestone::Milestone2: return IconType::Marketing2Icon;
        case VisualMilestone::Milestone3: return IconType::Marketing3Icon;
        default: return IconType::Marketing0Icon;
    }
}

// Both gains are differences to the next level, unlike the power room's figure, which is passed on
// as the proxy gives it. With a bonus of 10 now and 12.5 at the next level, the gain is 2.5.
void MarketingRoomPopupPresenter::GenerateRoomInfo() {
    auto info = CreateBaseRoomViewInfo();
    const GameLevelId level = CurrentGameLevel();
    info.IncomeBonus = _marketing.GetPercentsIncomeBonus(level, info.Level);
    info.NextLevelIncomeBonus = _marketing.GetPercentsIncomeBonus(level, info.Level + 1) - info.IncomeBonus;
    // The second value of the pair is a fraction and the view shows percent, hence the factor of
    // 100: 0.02 now and 0.025 next give a chance of 2 and a gain of 0.5. The income bonus needs no
    // such step.
    const double now = _s.balances.GetMarketingBalances(level, info.Level).second;
    const double next = _s.balances.GetMarketingBalances(level, info.Level + 1).second;
    info.LegendaryContractChance = now * 100;
    info.NextLevelLegendaryContractChance = next * 100 - now * 100;
    GetNode().Get<MarketingRoomPopupView>()->ConfigureView(info);
}
