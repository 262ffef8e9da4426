#pragma once

#include <functional>
#include <vector>

#include "core/catalogues/audio_key.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "data/state/game_enums.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class CheatsPopupView;
class EffectsDataProxy;
class EventsDataProxy;
class GameActionsListenerDataProxy;
class IncomeDataProxy;
class LevelsDataProxy;
class NewReputationDataProxy;
class PlayerLevelDataProxy;
class TasksDataProxy;
class WalletDataProxy;

/// What the cheats act on: the data of the game, and the ads network's debugging screen.
struct CheatsPopupServices {
    WalletDataProxy& wallet;
    IncomeDataProxy& income;
    LevelsDataProxy& levels;
    TasksDataProxy& tasks;
    NewReputationDataProxy& reputation;
    EffectsDataProxy& effects;
    GameActionsListenerDataProxy& gameActions;
    EventsDataProxy& events;
    PlayerLevelDataProxy& playerLevel;
    std::function<void()> showAdsDebugger;
};

/// Every control acts at once, without asking. Only test builds can open it.
class CheatsPopupPresenter final : public ScreenPresenter {
public:
    static constexpr std::int64_t WatchedAdExperience = 14;

    explicit CheatsPopupPresenter(CheatsPopupServices& services);

    void OnAwake() override;

private:
    void ReportAction(TaskAction action, int amount);
    EffectType ChosenEffect() const;
    /// Where the flying star and experience start: the minutes input, in reference units.
    glm::vec3 AnimationStart() const;
    void UpdateBalance(CurrencyType currency);

    CheatsPopupServices& _services;
    std::vector<EffectType> _effects;
    CheatsPopupView* _view = nullptr;
    Subscriptions _subscriptions;
};
