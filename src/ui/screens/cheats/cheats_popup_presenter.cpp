/*
 * Carries out what the cheats popup asks for. OnAwake fills the effects dropdown and subscribes to
 * the view's events; most handlers pass straight to one of the services, while those that need
 * typed values read the inputs at the moment of the click. The list of effects is shared by the
 * dropdown and ChosenEffect, so its order links a chosen row to an effect type.
 */
#include "ui/screens/cheats/cheats_popup_presenter.h"

#include "core/sound/sounds_manager.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "ui/screens/cheats/cheat_numbers.h"
#include "ui/screens/cheats/cheats_popup_view.h"

CheatsPopupPresenter::CheatsPopupPresenter(CheatsPopupServices& services) : _services(services) {
    // Filled once and not reordered afterwards, as the dropdown's index points into this list.
    for (EffectType type : EnumValues<EffectType>()) _effects.push_back(type);
}

void CheatsPopupPresenter::OnAwake() {
    // The view must already be on the node, because it is used right away.
    _view = GetNode().Get<CheatsPopupView>();
    CheatsPopupView& view = *_view;
    UseFadeTransitions();
    std::vector<std::string> names;
    // Names go in the order of _effects, so option 2 in the dropdown is _effects[2].
    for (EffectType type : _effects) names.emplace_back(ToString(type));
    view.SetEffects(std::move(names));

    // Refers to the services object itself, not to this presenter's member, so handlers that
    // capture it need the services to outlive the popup.
    auto& s = _services;
    _subscriptions += OnShowCallback.Subscribe([&s](const std::any&) { SoundsManager::PlaySound(AudioKey::Popup, 1); });
    _subscriptions += view.CloseClicked.Subscribe([this] { CloseScreen(); });
    _subscriptions += view.IdleTimeSkipClicked.Subscribe([&s](int minutes) { s.income.SkipIdleTime(minutes); });
    _subscriptions += view.OfflineTimeSkipClicked.Subscribe([&s](int minutes) { s.income.SkipOfflineTime(minutes); });
    _subscriptions += view.RatingAdded.Subscribe(
        [this](int stars) { _services.reputation.AddReputationWithAnimation(stars, AnimationStart()); });
    // Changes nothing: it writes the chosen effect's current bonus to the log.
    _subscriptions += view.CheckEffect.Subscribe([this] {
        const EffectType effect = ChosenEffect();
        Log::Info("{} \u02DA{}", effect, _services.effects.GetEffectBonus(effect, 1));
    });
    _subscriptions += view.AddEffect.Subscribe([this] {
        const auto& widgets = _view->GetWidgets();
        EffectPerformData effect;
        effect.Type = ChosenEffect();
        // Text that isn't a number gives a multiplier of 0. Minutes are parsed as a whole number,
        // so "2.5" gives 0 minutes and not two and a half.
        effect.Value = BigAmount(ParseCheatDouble(widgets.EffectMultiplierInputField.Value()));
        effect.Minutes = static_cast<float>(ParseCheatInt(widgets.EffectMinutesInputField.Value()));
        // EventId::None is the same id the bank's ad boost uses: the effect belongs to no event.
        _services.effects.AddEffect(EventId::None, {effect});
    });
    // No ad is shown. The handler gives the experience and reports one watched ad, so tasks that
    // count ads can move on.
    _subscriptions += view.WatchAdsClicked.Subscribe([this] {
        _services.playerLevel.AddExperienceWithAnimation(WatchedAdExperience, AnimationStart());
        ReportAction(TaskAction::WatchRewardedInTotal, 1);
    });
    _subscriptions += view.DeliveryCompleted.Subscribe([this] { ReportAction(TaskAction::CompleteDelivery, 10); });
    _subscriptions += view.EventsCompleted.Subscribe([this] { ReportAction(TaskAction::CompleteEvent, 10); });
    // Changes the time scale of the whole engine, and closing the popup does not set it back.
    _subscriptions += view.SpeedChanged.Subscribe([](double scale) { Engine::Current().SetTimeScale(scale); });
    _subscriptions += view.ClearEventsClicked.Subscribe([&s] { s.events.ClearEvents(); });
    // The level is looked up at the click, not at awake, so the step applies to the level being
    // played then.
    _subscriptions +=
        view.SkipGroup.Subscribe([&s] { s.tasks.LoadNextTasksGroup(s.levels.CurrentGameLevel(), s.gameActions); });
    _subscriptions +=
        view.BackGroup.Subscribe([&s] { s.tasks.LoadPreviousTasksGroup(s.levels.CurrentGameLevel(), s.gameActions); });
    _subscriptions += view.FulfillLevelClicked.Subscribe([&s] { s.playerLevel.FulfillLevelExperience(); });
    // The function must be set, since calling an empty std::function throws.
    _subscriptions += view.ShowAdsConsole.Subscribe([&s] { s.showAdsDebugger(); });
    _subscriptions += view.SoftCurrencyUpdated.Subscribe([this] { UpdateBalance(CurrencyType::Dollars); });
    _subscriptions += view.HardCurrencyUpdated.Subscribe([this] { UpdateBalance(CurrencyType::Gold); });
}

// Reports the action the way play does, as a list with one entry for the current level. The amount
// is a single report: ten deliveries are one action of 10, not ten actions.
void CheatsPopupPresenter::ReportAction(TaskAction action, int amount) {
    GameActionData data;
    data.GameActionType = action;
    data.LargeAmount = BigAmount(amount);
    _services.gameActions.PerformActions(_services.levels.CurrentGameLevel(), {data});
}

EffectType CheatsPopupPresenter::ChosenEffect() const {
    const int index = _view->GetWidgets().EffectsDropdown.Value();
    // An index outside the list, such as -1 for no choice, falls back to the first effect. This
    // relies on the list not being empty.
    return index >= 0 && index < static_cast<int>(_effects.size()) ? _effects[index] : _effects.front();
}

glm::vec3 CheatsPopupPresenter::AnimationStart() const {
    return glm::vec3(_view->GetWidgets().EffectMinutesInputField.GetRect().Center(), 0);
}

void CheatsPopupPresenter::UpdateBalance(CurrencyType currency) {
    const auto& w = _view->GetWidgets();
    // Any currency other than Dollars reads the hard currency inputs.
    const bool dollars = currency == CurrencyType::Dollars;
    const TextInput& coefficient = dollars ? w.SoftCurrencyCoefficientInputField : w.HardCurrencyCoefficientInputField;
    const TextInput& magnitude = dollars ? w.SoftCurrencyMagnitudeInputField : w.HardCurrencyMagnitudeInputField;
    // "1,5" and "3" make BigAmount(1.5, 3). The parts are parsed separately, so a bad magnitude
    // becomes 0 while the coefficient is kept.
    const BigAmount amount(ParseCheatDouble(coefficient.Value()), ParseCheatInt(magnitude.Value()));
    // Replace is passed so that the typed amount takes the place of the balance instead of being
    // added to it.
    _services.wallet.Add(currency, amount, dollars ? EarnSource::income : EarnSource::Ignore,
                         WalletIncomeProcessType::Replace);
}
