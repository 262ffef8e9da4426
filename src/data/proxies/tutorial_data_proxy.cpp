/*
 * Drives tutorial scenarios step by step and keeps their progress in the save. StartTutorial picks
 * the scenario and its first or resumed step, FinishStep moves on and saves at checkpoints, and
 * FinishActiveTutorial marks the scenario passed and frees the slot for another. The current step
 * also decides which objects and controls may be touched. SetGameState must run first, because
 * progress is read and written through a pointer into the saved state.
 */
#include "data/proxies/tutorial_data_proxy.h"

#include "core/analytics/analytics_manager.h"
#include "data/proxies/pending_services.h"
#include "engine/log/log.h"

void TutorialDataProxy::SetGameState(GameStateModel& state) {
    _models = &state.tutorialsData.tutorialsProgress;
    Saved();
}

void TutorialDataProxy::Saved() {
    // An empty map gives false: a scenario that was never started does not count as active.
    _isAnyActiveTutorial.Set(
        std::any_of(_models->begin(), _models->end(), [](const auto& e) { return !e.second.passed; }));
}

void TutorialDataProxy::SetProgress(TutorialScenarioId id, TutorialProgress progress) {
    (*_models)[id] = progress;
    Saved();
}

void TutorialDataProxy::RemoveProgress(TutorialScenarioId id) {
    _models->erase(id);
    Saved();
}

bool TutorialDataProxy::IsTutorialFinished(TutorialScenarioId id) const {
    // Looks up without inserting, since a default entry would look like a started, unfinished
    // scenario.
    auto it = _models->find(id);
    return it != _models->end() && it->second.passed;
}

void TutorialDataProxy::StartTutorial(TutorialScenarioId id) {
    if (_activeTutorialData) {
        Log::Error("Tutorial {} is already active!", id);
        return;
    }
    _activeTutorialData = &_gameBalances.GetTutorialData(id);
    if (_activeTutorialData->StartKey != AnalyticsKeys::none)
        AnalyticsManager::SetEventWithParams(_activeTutorialData->StartKey);
    int index = 0;
    if (auto it = _models->find(id); it != _models->end()) {
        // A passed scenario was stored with step 0, so starting it again plays it from the
        // beginning while its record stays passed.
        index = it->second.lastStep;
    } else {
        // Recorded at once, so a scenario interrupted before its first checkpoint is still found
        // by TryToContinueTutorial.
        SetProgress(id, {false, 0});
    }
    _canSkip.Set(_activeTutorialData->CanSkip);
    _tutorialStarted.Publish(id);
    const auto& step = _activeTutorialData->StepsSo.at(static_cast<std::size_t>(index));
    _savedAnalyticsStep = step.AnalyticsKey;
    // Set last: a listener may react to the step right away, and by then the skip flag, the start
    // event and the analytics key are in place.
    _currentStep.Set(&step);
}

void TutorialDataProxy::FinishStep() {
    const auto* current = _currentStep.Value();
    if (!current || !_activeTutorialData) return;
    const auto& steps = _activeTutorialData->StepsSo;
    // The index comes from the step's position inside the scenario's step list, so the current
    // step must point into that list. With 5 steps, leaving index 4 gives 5 and ends the scenario.
    auto next = static_cast<int>(current - steps.data()) + 1;
    if (next >= static_cast<int>(steps.size())) {
        FinishActiveTutorial(false);
        return;
    }
    // Copied now, because a listener of the step change below may finish the scenario and clear
    // the active data.
    auto id = _activeTutorialData->Id;
    const auto& step = steps[static_cast<std::size_t>(next)];
    _savedAnalyticsStep = step.AnalyticsKey;
    _currentStep.Set(&step);
    // Entering the step may already have finished later steps, or the scenario: never save an earlier point
    // over a later or passed one.
    if (step.Checkpoint) {
        auto it = _models->find(id);
        // If entering step 3 led straight on to a checkpoint at step 5, the saved 5 is greater
        // than 3 and is kept.
        bool later = it != _models->end() && (it->second.passed || it->second.lastStep > next);
        if (!later) SetProgress(id, {false, next});
    }
}

void TutorialDataProxy::FinishActiveTutorial(bool isSkipped) {
    if (!_activeTutorialData) return;
    auto id = _activeTutorialData->Id;
    // Only a skip sends an event here, and scenarios outside these four cases send none.
    if (isSkipped) {
        switch (id) {
            case TutorialScenarioId::FirstTutorial:
                AnalyticsManager::SetEventWithParams(
                    AnalyticsKeys::tutorial_skipped,
                    {{AnalyticsKeys::last_completed_tutorial_step, _savedAnalyticsStep}});
                break;
            case TutorialScenarioId::NoEnergyTutorial:
                AnalyticsManager::SetEventWithParams(AnalyticsKeys::tutorial_power_skip);
                break;
            case TutorialScenarioId::ShortTasksTutorial:
                AnalyticsManager::SetEventWithParams(AnalyticsKeys::tutorial_stt_skip);
                break;
            case TutorialScenarioId::EventsTutorial:
                AnalyticsManager::SetEventWithParams(AnalyticsKeys::tutorial_re_skip);
                break;
            default: break;
        }
    }
    FinishTutorial(id);
    // Cleared before the finish is published, so a listener can start the next scenario at once;
    // StartTutorial refuses while one is active.
    _activeTutorialData = nullptr;
    _currentStep.Set(nullptr);
    _tutorialFinished.Publish(id);
}

void TutorialDataProxy::FinishTutorial(TutorialScenarioId id) {
    SetProgress(id, {true, 0});
}

bool TutorialDataProxy::TryToContinueTutorial() {
    // A scenario interrupted before its minimum step starts afresh next time; past it, it counts as passed.
    const std::pair<TutorialScenarioId, int> minimums[] = {{TutorialScenarioId::ShortTasksTutorial, 2},
                                                           {TutorialScenarioId::EventsTutorial, 3},
                                                           {TutorialScenarioId::NoEnergyTutorial, 2}};
    for (auto [id, minimum] : minimums) {
        auto it = _models->find(id);
        if (it == _models->end() || it->second.passed) continue;
        // Copied before RemoveProgress erases the entry and invalidates the iterator. For a
        // minimum of 2, a scenario left at step 1 is forgotten, while one left at step 2 is stored
        // as passed.
        int lastStep = it->second.lastStep;
        RemoveProgress(id);
        if (lastStep >= minimum) SetProgress(id, {true, 0});
    }
    for (const auto& [id, progress] : *_models) {
        if (progress.passed) continue;
        // Takes the first unfinished scenario in id order and returns at once, because starting it
        // can change the map this loop walks.
        StartTutorial(id);
        return true;
    }
    return false;
}

void TutorialDataProxy::FinishUnfinishedFirstTutorials() {
    for (auto id : {TutorialScenarioId::FirstTutorial, TutorialScenarioId::AfterFirstTutorialTutorial,
                    TutorialScenarioId::ShortTasksTutorial, TutorialScenarioId::EventsTutorial}) {
        // Only the saved record changes: no finish event is published and a running scenario is
        // not stopped.
        if (!IsTutorialFinished(id)) FinishTutorial(id);
    }
}

TutorialStepViewInfo TutorialDataProxy::CreateStepViewInfo(const TutorialStepSo& step) const {
    return {
        .StepBossPosition = step.BossPosition,
        .BossSprite = step.BossSpriteId == BossState::None ? nullptr : _spritesAssets.GetBossSprite(step.BossSpriteId),
        .Text = step.Message,
        .stepFinishLogic = step.stepFinishLogic,
        .SortOrder = step.CanvasDrawOrder};
}

bool TutorialDataProxy::IsAccessibleByStep(const ObjectId& objectId) const {
    const auto* step = _currentStep.Value();
    return !step || step->InteractAllowedSelector.Contains(objectId);
}

bool TutorialDataProxy::IsUiAccessibleByStep(UiTargetId uiTarget, const std::optional<ObjectId>& objectId) const {
    const auto* step = _currentStep.Value();
    if (!step) return true;
    auto allowed = step->InteractAllowedSelector.GetObjects();
    // An empty list puts no limit on objects. Otherwise the control must come with a listed
    // object: if only Truck1 is allowed, a control for Truck2 or for no object is refused.
    if (!allowed.empty() && (!objectId || std::find(allowed.begin(), allowed.end(), *objectId) == allowed.end())) {
        return false;
    }
    // The control must also be the target of one of the step's pointers, so a step without
    // pointers blocks every control.
    return std::any_of(step->PointersInfo.begin(), step->PointersInfo.end(),
                       [&](const PointerInfo& pointer) { return pointer.uiTargetId == uiTarget; });
}
