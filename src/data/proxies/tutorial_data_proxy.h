#pragma once

#include <map>
#include <optional>
#include <variant>

#include "core/catalogues/sprites_assets.h"
#include "data/balances/game_balances.h"
#include "data/state/data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

class TutorialTargetView;  // a marked control of the screens; only passed on here

/// What a reported interaction concerns: an object or room, an event, or a control.
using InteractionData = std::variant<std::monostate, ConveyorId, LoaderId, TruckId, RoomId, EventId, UiTargetId>;

/// A step as the tutorial overlay shows it.
struct TutorialStepViewInfo {
    ViewPositionId StepBossPosition = ViewPositionId::Position1;
    const Sprite* BossSprite = nullptr;  // the guide's picture; none hides it
    std::string Text;
    StepFinishLogic stepFinishLogic = StepFinishLogic::Click;
    int SortOrder = 200;
};

/// Which tutorials are passed and where an unfinished one resumes (saved), which scenario and step run now,
/// and what the player may touch during the step. Only one scenario runs at a time.
class TutorialDataProxy : public IDataProxy {
public:
    TutorialDataProxy(const GameBalances& balances, const SpritesAssets& sprites)
        : _gameBalances(balances), _spritesAssets(sprites) {}

    void SetGameState(GameStateModel& state) override;

    void StartTutorial(TutorialScenarioId id);
    void FinishStep();
    void FinishActiveTutorial(bool isSkipped);
    void FinishTutorial(TutorialScenarioId id);
    /// Resolves a scenario left unfinished last time; true when one was taken up again.
    bool TryToContinueTutorial();
    void FinishUnfinishedFirstTutorials();
    bool IsTutorialFinished(TutorialScenarioId id) const;

    /// The running step, none between scenarios.
    const Property<const TutorialStepSo*>& CurrentStep() const { return _currentStep; }
    TutorialScenarioId ActiveTutorialId() const {
        return _activeTutorialData ? _activeTutorialData->Id : TutorialScenarioId::None;
    }
    const Property<bool>& CanSkip() const { return _canSkip; }
    /// True while some saved progress is not passed.
    const Property<bool>& IsAnyActiveTutorial() const { return _isAnyActiveTutorial; }
    bool HasActiveTutorial() const { return _isAnyActiveTutorial.Value(); }
    bool HasPointersRequest() const { return _currentStep.Value() && !_currentStep.Value()->PointersInfo.empty(); }
    TutorialStepViewInfo CreateStepViewInfo(const TutorialStepSo& step) const;

    void TrackInteraction(TutorialAction action, const InteractionData& data) {
        _interactionPerformed.Publish(action, data);
    }
    bool IsAccessibleByStep(const ObjectId& objectId) const;
    bool IsUiAccessibleByStep(UiTargetId uiTarget, const std::optional<ObjectId>& objectId) const;
    void RegisterTargetView(TutorialTargetView* view) { _rememberUiViews.Publish(view); }
    void UnregisterTargetView(TutorialTargetView* view) { _removeUiViews.Publish(view); }
    void TryScrollBottom() { _scrollUiToBottom.Publish(true); }

    const Subject<TutorialScenarioId>& TutorialStarted() const { return _tutorialStarted; }
    const Subject<TutorialScenarioId>& TutorialFinished() const { return _tutorialFinished; }
    const Subject<TutorialAction, InteractionData>& InteractionPerformed() const { return _interactionPerformed; }
    const Subject<TutorialTargetView*>& RememberUiViews() const { return _rememberUiViews; }
    const Subject<TutorialTargetView*>& RemoveUiViews() const { return _removeUiViews; }
    const Subject<bool>& ScrollUiToBottom() const { return _scrollUiToBottom; }

private:
    void SetProgress(TutorialScenarioId id, TutorialProgress progress);
    void RemoveProgress(TutorialScenarioId id);
    void Saved();

    const GameBalances& _gameBalances;
    const SpritesAssets& _spritesAssets;
    std::map<TutorialScenarioId, TutorialProgress>* _models = nullptr;  // the saved progress
    Property<bool> _isAnyActiveTutorial{false};
    const TutorialScenarioData* _activeTutorialData = nullptr;
    Property<const TutorialStepSo*> _currentStep{nullptr};
    Property<bool> _canSkip{false};
    AnalyticsKeys _savedAnalyticsStep = AnalyticsKeys::none;
    Subject<TutorialScenarioId> _tutorialStarted;
    Subject<TutorialScenarioId> _tutorialFinished;
    Subject<TutorialAction, InteractionData> _interactionPerformed;
    Subject<TutorialTargetView*> _rememberUiViews;
    Subject<TutorialTargetView*> _removeUiViews;
    Subject<bool> _scrollUiToBottom;
};
