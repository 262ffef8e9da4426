#pragma once

#include <map>
#include <optional>

#include "core/ids/currency.h"
#include "economy/upgrades/pipelines_content_provider.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/handle.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"
#include "ui/screens/pipeline/pipeline_item_card_view.h"
#include "ui/screens/pipeline/pipeline_kind.h"

class CamerasDataProxy;
class EffectsDataProxy;
class EnergyDataProxy;
class GameActionsListenerDataProxy;
class GameBalances;
class IRewardedAds;
class LevelsDataProxy;
class NoEnergyToastsFactory;
class NoEnergyToastView;
class PipelinePopupView;
class PlayerLevelDataProxy;
class Theme;
class TutorialDataProxy;
class WalletDataProxy;

/// What the conveyor, loader and truck popups work with. Each is one of the data proxies, but for the prices
/// of the economy and the ads of the services.
struct PipelinePopupServices {
    LevelsDataProxy& levels;
    WalletDataProxy& wallet;
    EnergyDataProxy& energy;
    EffectsDataProxy& effects;
    CamerasDataProxy& cameras;
    TutorialDataProxy& tutorial;
    const GameBalances& balances;
    PlayerLevelDataProxy& playerLevel;
    GameActionsListenerDataProxy& actions;
    const PipelinesContentProvider& prices;
    IRewardedAds& ads;
    NoEnergyToastsFactory& toasts;
};

/// The rules of the conveyor, loader and truck popups: one card per object of the current location, whose
/// buttons buy the object, raise it a level for dollars and energy, five levels for gold bars, or one level
/// for a rewarded ad.
class PipelinePopupPresenter final : public ScreenWithTutorialPresenter {
public:
    PipelinePopupPresenter(PipelineKind kind, PipelinePopupServices services, const Theme& theme)
        : ScreenWithTutorialPresenter(services.tutorial, services.cameras),
          _kind(std::move(kind)),
          _s(services),
          _theme(theme) {}

    GameLevelId CurrentGameLevel() const { return _currentGameLevel; }
    /// The last "not enough energy" toast, while it shows.
    NoEnergyToastView* Toast() const { return _toastView.Get(); }
    /// The card of an object, as the tutorials and the tests find it.
    PipelineItemCardView* CardOf(const ObjectId& id) const;

    void OnAwake() override;

private:
    void OnShowScreen(const std::any& extraData) override;
    void OnHideScreen() override { _activeState.Clear(); }
    void OnGotFocus();
    void GenerateInfoCards();
    PipelineItemCardViewInfo GenerateViewInfo(const ObjectId& id);
    void AnyUpgradeButtonClicked(Widget& button, ButtonState state, const ObjectId& id,
                                 const PipelineObjectUpgradeData& upgrade);
    void PurchaseObject(const ObjectId& id, CurrencyType currency, const PipelineObjectUpgradeData& upgrade);
    void UpgradeObject(const ObjectId& id, CurrencyType currency, const PipelineObjectUpgradeData& upgrade);
    void ApplyLevels(const ObjectId& id, CurrencyType currency, const BigAmount& price);
    void ShowEnergyProceedAction(const ObjectId& id);
    void RefreshCard(const ObjectId& id);

    PipelineKind _kind;
    PipelinePopupServices _s;
    const Theme& _theme;
    PipelinePopupView* _view = nullptr;
    std::map<ObjectId, PipelineItemCardView*> _cards;
    GameLevelId _currentGameLevel = GameLevelId::Level1;
    bool _justOpened = false;
    Handle<NoEnergyToastView> _toastView;
    Subscriptions _activeState;    // from a show to the next hide
    Subscriptions _subscriptions;  // last, so that it ends first
};
