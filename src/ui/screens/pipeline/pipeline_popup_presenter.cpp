/*
 * Runs the upgrade popup for any one kind of pipeline object. Showing the popup fixes the
 * location, builds a record for each object and hands it to the card at the same position. A click
 * comes back with the id and the prices its card was built with, passes the energy check, then the
 * payment, and ends in a purchase or added levels. After that the card is rebuilt from fresh data,
 * and its neighbour too where its lock may have changed. Subscriptions tied to the shown location
 * are renewed on each show, the others last as long as the presenter.
 */
#include "ui/screens/pipeline/pipeline_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/utils/enum_steps.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/game_flow_object_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/scene/node.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/toasts/no_energy_toast_view.h"
#include "ui/screens/pipeline/pipeline_popup_view.h"

namespace {

constexpr int MaxLevel = GameFlowObjectDataProxy::MaxLevel;
/// While the object bought before it stays this low, buying or raising a card also wakes the next one.
constexpr int RefreshNextUpToLevel = 6;

bool IsPriceEffect(EffectType type) {
    return type == EffectType::PurchaseUpgradePriceMultiplier;
}

glm::vec3 CanvasCentre(const Widget& widget) {
    const glm::vec2 centre = widget.GetRect().Center();
    return {centre, 0};
}

ActionExtra ToExtra(const ObjectId& id) {
    return std::visit([](auto specific) { return ActionExtra(specific); }, id);
}

}  // namespace

// Gives null for an id without a card, as before the first GenerateInfoCards, so callers have to
// check.
PipelineItemCardView* PipelinePopupPresenter::CardOf(const ObjectId& id) const {
    const auto found = _cards.find(id);
    return found == _cards.end() ? nullptr : found->second;
}

void PipelinePopupPresenter::OnAwake() {
    _view = GetNode().Get<PipelinePopupView>();
    UseFadeTransitions(0.5, 0.3);
    // The subscriptions made here are independent of the location; those on the objects themselves
    // are made in OnShowScreen.
    _subscriptions += OnGotFocusCallback.Subscribe([this] { OnGotFocus(); });
    _subscriptions += _view->ClickedCloseButton.Subscribe([this] { OnCloseClicked(); });
    // The price effect re-prices every card, shown or hidden, on the location of the last show.
    _subscriptions += _s.effects.EffectAdded().Subscribe([this](const EffectPerformData& effect) {
        if (IsPriceEffect(effect.Type)) GenerateInfoCards();
    });
    _subscriptions += _s.effects.EffectFinished().Subscribe([this](EffectType type) {
        if (IsPriceEffect(type)) GenerateInfoCards();
    });
}

void PipelinePopupPresenter::OnShowScreen(const std::any& extraData) {
    ScreenWithTutorialPresenter::OnShowScreen(extraData);  // the popup sound
    // Must be set before the cards are generated and the objects subscribed, as both read the
    // objects of this location.
    _currentGameLevel = _s.levels.ObservableCurrentLevel().Value();
    // A toast left from an earlier refused upgrade is removed, and its handle cleared so that it
    // is not disposed twice.
    if (auto* toast = _toastView.Get()) toast->Dispose();
    _toastView.Reset();
    _view->TryToScrollToTop();
    // Scrolling by hand is off while a tutorial is active.
    _view->SetIsScrollEnabled(!_s.tutorial.IsAnyActiveTutorial().Value());
    // Tells the next OnGotFocus that the cards are already fresh.
    _justOpened = true;
    GenerateInfoCards();

    // Drops the handlers on the objects of the previous show, which may belong to another
    // location. Without it, showing the popup twice would grant the experience of a milestone
    // twice.
    _activeState.Clear();
    for (const auto& id : _kind.ids) {
        auto& object = _kind.object(_currentGameLevel, id);
        _activeState += object.DataMilestoneChanged().Subscribe([this, id](const ChangedDataMilestoneData& data) {
            if (data.RelatedObject != id) return;
            if (auto* card = CardOf(id)) {
                // The experience starts its flight at the star of the card that reached the
                // milestone, so the card is looked up when the event comes.
                _s.playerLevel.AddExperienceWithAnimation(data.ExperienceForMilestone,
                                                          CanvasCentre(card->ReputationStar()));
            }
        });
    }
    // The handle is shared because two places must be able to end the subscription: the callback
    // itself after the first request, and _activeState when the popup is shown again before any
    // request came.
    auto scrollDown = std::make_shared<Subscription>();
    *scrollDown = _s.tutorial.ScrollUiToBottom().Subscribe([this, scrollDown](bool) {
        _view->TryToScrollToBottom();
        *scrollDown = {};  // the first request only
    });
    _activeState += Subscription([scrollDown] { *scrollDown = {}; });
}

void PipelinePopupPresenter::OnGotFocus() {
    // The first focus after a show is skipped, as OnShowScreen has just built the cards. Later
    // ones, when the popup regains focus, rebuild them because the data may have changed
    // meanwhile.
    if (!_justOpened) GenerateInfoCards();
    _justOpened = false;
}

void PipelinePopupPresenter::GenerateInfoCards() {
    // The map is rebuilt along with the cards: the id at position i always goes to the view's card
    // i.
    _cards.clear();
    for (std::size_t i = 0; i < _kind.ids.size(); ++i) {
        const auto& id = _kind.ids[i];
        auto& card = _view->Card(i);
        card.Spawn(GenerateViewInfo(id));
        _cards[id] = &card;
    }
}

PipelineItemCardViewInfo PipelinePopupPresenter::GenerateViewInfo(const ObjectId& id) {
    const GameLevelId level = _currentGameLevel;
    auto& object = _kind.object(level, id);
    // Level, prices and purchase state come from this one snapshot, so the record agrees with
    // itself. The click actions below keep a copy of it.
    const PipelineObjectUpgradeData upgrade = _s.prices.GetUpgradeData(id);
    const auto parameter1 = _kind.parameter1(id, level, upgrade.Level);
    const auto parameter2 = _kind.parameter2(id, level, upgrade.Level);
    const auto milestones = object.Milestones();
    const DataMilestone data = milestones.dataMilestone;
    const auto& sprites = _theme.Sprites();

    PipelineItemCardViewInfo info;
    info.Id = id;
    // A bought object shows the experience of its next data milestone, one not yet bought that of
    // the purchase itself.
    info.Experience = upgrade.IsPurchased ? _s.balances.GetExperienceForMilestone(level, Next(data))
                                          : _s.balances.GetPurchaseExperience(level, id);
    info.RequiredLevel = _s.balances.GetRequiredPlayerLevelForObject(level, id);
    info.IsPurchased = upgrade.IsPurchased;
    // An object opens only when it is unlocked itself and the one before it has at least level 1.
    // The first object must be tested before Previous is called, as Previous would wrap round and
    // make it wait for the last.
    info.IsUnlocked =
        object.IsUnlocked() && (_kind.IsFirst(id) || _kind.object(level, _kind.Previous(id)).Level().Value() >= 1);
    info.Icon = sprites.GetIcon(_kind.picture(milestones.visualMilestone, level));
    info.Title = _theme.Text(ToString(id));
    info.Milestone = milestones.visualMilestone;
    info.Level = upgrade.Level;
    info.LastMilestoneLevel = _s.balances.GetLevelForMilestone(data);
    // Milestone15 has no milestone after it to aim at, so the bar then runs up to the maximum
    // level.
    info.NextMilestoneLevel =
        data == DataMilestone::Milestone15 ? MaxLevel : _s.balances.GetLevelForMilestone(Next(data));
    info.Parameter1Icon = sprites.GetIcon(parameter1.icon);
    info.Parameter1Value = parameter1.value;
    info.Parameter1NextValue = parameter1.gain;
    info.Parameter2Icon = sprites.GetIcon(parameter2.icon);
    info.Parameter2Value = parameter2.value;
    info.Parameter2NextValue = parameter2.gain;
    info.SoftPrice = upgrade.Dollars;
    info.RequiredEnergy = upgrade.Energy;
    info.HardPrice = upgrade.Gold;
    // The id and the prices are captured by value: the click charges what the card showed when it
    // was built, so a card has to be refreshed after every change of level or price.
    info.OnSoftButtonClicked = [this, id, upgrade](Widget& button, ButtonState state) {
        AnyUpgradeButtonClicked(button, state, id, upgrade);
    };
    info.OnHardButtonClicked = [this, id, upgrade](Widget& button) {
        AnyUpgradeButtonClicked(button, ButtonState::Gold, id, upgrade);
    };
    info.DollarsBalance = &_s.wallet.DollarsBalance();
    info.EnergyBalance = &_s.energy.GetEnergyData(level);
    // During a tutorial the callback stays empty, and the card then ignores holds.
    if (!_s.tutorial.IsAnyActiveTutorial().Value())
        info.OnHoldStateChanged = [this](bool holding) { _view->ChangeHoldStatus(holding); };
    info.StarIcon = sprites.GetIcon(IconType::Star);
    info.EmptyStarIcon = sprites.GetIcon(IconType::EmptyStar);
    return info;
}

// Takes the clicks of both buttons. The id and upgrade refer to copies inside the click action;
// the card runs its own copy of that action, so they stay valid even when the refresh at the end
// replaces the card's record.
void PipelinePopupPresenter::AnyUpgradeButtonClicked(Widget& button, ButtonState state, const ObjectId& id,
                                                     const PipelineObjectUpgradeData& upgrade) {
    auto& object = _kind.object(_currentGameLevel, id);
    const bool purchased = object.IsPurchased();
    // Any state other than Gold or Ads counts as paying with dollars.
    const CurrencyType currency = state == ButtonState::Gold  ? CurrencyType::Gold
                                  : state == ButtonState::Ads ? CurrencyType::Ads
                                                              : CurrencyType::Dollars;
    // Only dollars need energy as well. When it is short nothing is charged: the button turns to
    // "Proceed" and a toast appears at its place.
    if (currency == CurrencyType::Dollars && !_s.energy.HasRequiredEnergy(_currentGameLevel, upgrade.Energy)) {
        ShowEnergyProceedAction(id);
        _toastView = _s.toasts.Create({.position = button.GetRect().Center()});
        return;
    }
    if (!purchased) {
        PurchaseObject(id, currency, upgrade);
    } else if (state != ButtonState::Ads) {
        UpgradeObject(id, currency, upgrade);
    } else {
        // The ad finishes later, so the callback owns its id and prices. UpgradeObject checks the
        // level again at that time, as the object may have reached the maximum meanwhile.
        _s.ads.ShowRewardedAds([this, id, upgrade] { UpgradeObject(id, CurrencyType::Ads, upgrade); },
                               AdsPlacement::upgrade);
    }
}

void PipelinePopupPresenter::PurchaseObject(const ObjectId& id, CurrencyType currency,
                                            const PipelineObjectUpgradeData& upgrade) {
    if (currency == CurrencyType::Ads) return;  // an object not yet bought offers no ad
    const BigAmount price = currency == CurrencyType::Dollars ? upgrade.Dollars : upgrade.Gold;
    // Energy, purchase, analytics and tasks all sit inside the wallet's callback, so none of them
    // happens unless the payment goes through. The callback captures by reference and therefore
    // has to run before TryConsume returns.
    _s.wallet.TryConsume(currency, price, [&] {
        if (currency == CurrencyType::Dollars) _s.energy.UseEnergy(_currentGameLevel, upgrade.Energy);
        _kind.purchase(_currentGameLevel, id);
        AnalyticsManager::SetEventWithParams(AnalyticsKeys::buy_object, {{AnalyticsKeys::location, _currentGameLevel},
                                                                         {AnalyticsKeys::name, id},
                                                                         {AnalyticsKeys::price_type, currency},
                                                                         {AnalyticsKeys::amount, price}});
        // Counted, so that a task to buy one finishes; the event above already went to analytics.
        _s.actions.PerformActions(_currentGameLevel, {GameActionData{.GameActionType = TaskAction::BuyObject,
                                                                     .LargeAmount = BigAmount(1),
                                                                     .Extra = ToExtra(id)}});
        // Comes last, so that the new record already sees the object as bought. It also
        // reconfigures the next card, which may open now.
        RefreshCard(id);
    });
}

void PipelinePopupPresenter::UpgradeObject(const ObjectId& id, CurrencyType currency,
                                           const PipelineObjectUpgradeData& upgrade) {
    // A held button may still click after the last level: a maxed object is charged nothing.
    if (_kind.object(_currentGameLevel, id).Level().Value() >= MaxLevel) return;
    if (currency == CurrencyType::Ads) {
        // An ad upgrade touches neither the wallet nor the energy, and is reported with a zero
        // price.
        ApplyLevels(id, currency, BigAmount());
        return;
    }
    const BigAmount price = currency == CurrencyType::Dollars ? upgrade.Dollars : upgrade.Gold;
    _s.wallet.TryConsume(currency, price, [&] {
        if (currency == CurrencyType::Dollars) _s.energy.UseEnergy(_currentGameLevel, upgrade.Energy);
        ApplyLevels(id, currency, price);
    });
}

// The common end of paid and ad upgrades; any payment has been made by now. Gold adds
// GoldUpgradeLevels, everything else one level.
void PipelinePopupPresenter::ApplyLevels(const ObjectId& id, CurrencyType currency, const BigAmount& price) {
    auto& object = _kind.object(_currentGameLevel, id);
    const int nominal = currency == CurrencyType::Gold ? PipelinesContentProvider::GoldUpgradeLevels : 1;
    // Keeps the object from passing the maximum. With a nominal step of 5 and three levels left, 3
    // are added; the analytics event carries the 5 and the task progress counts the 3.
    // UpgradeObject has already turned away maxed objects, so at least one level is added.
    const int added = std::min(nominal, MaxLevel - object.Level().Value());
    object.UpgradeLevel(added);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::object_upgraded, {{AnalyticsKeys::location, _currentGameLevel},
                                                                          {AnalyticsKeys::name, id},
                                                                          {AnalyticsKeys::lvl, nominal},
                                                                          {AnalyticsKeys::price_type, currency},
                                                                          {AnalyticsKeys::amount, price}});
    _s.actions.PerformActions(
        _currentGameLevel,
        {GameActionData{.GameActionType = TaskAction::Upgrade, .LargeAmount = BigAmount(added), .Extra = ToExtra(id)}});
    RefreshCard(id);
}

void PipelinePopupPresenter::ShowEnergyProceedAction(const ObjectId& id) {
    auto* card = CardOf(id);
    if (!card) return;
    _s.energy.SetIsLimitReached(_s.levels.CurrentGameLevel(), true);
    // Pressing "Proceed" asks for the camera to go to the power room and passes this popup's own
    // room as the second request. The next configuration of the card takes the action away again.
    card->ShowEnergyProceedAction(
        [this] { _s.cameras.CallFocusOn(FocusRequest(RoomId::PowerRoom), FocusRequest(_kind.room)); });
}

// Rebuilds one card after its object changed, using ConfigureView and not Spawn, since the card is
// already active.
void PipelinePopupPresenter::RefreshCard(const ObjectId& id) {
    auto* card = CardOf(id);
    if (!card) return;
    const auto info = GenerateViewInfo(id);
    card->ConfigureView(info);
    // At the last level there is nothing more to buy, so the view is told that the hold is over
    // even if the finger is still down.
    if (info.Level >= MaxLevel) _view->ChangeHoldStatus(false);
    // The next card depends on this object only for its lock, which opens at level 1, so the
    // refresh is limited to low levels: at 6 it still happens, at 7 no more. The last object has
    // to stop here, as Next would wrap round to the first.
    if (_kind.IsLast(id) || info.Level > RefreshNextUpToLevel) return;
    const auto next = _kind.Next(id);
    if (auto* nextCard = CardOf(next)) nextCard->ConfigureView(GenerateViewInfo(next));
}
