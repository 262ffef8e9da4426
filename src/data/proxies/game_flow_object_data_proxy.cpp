/*
 * Tracks one game object's level, unlock and manager state, writing it into the referenced model
 * and announcing changes to subscribers. Initialize loads the saved level and connects the
 * write-back, so it has to run before UpgradeLevel, which changes the level, compares the
 * milestones before and after, and publishes what was crossed.
 */
#include "data/proxies/game_flow_object_data_proxy.h"

#include "data/balances/game_balances.h"
#include "engine/log/log.h"

GameFlowObjectDataProxy::GameFlowObjectDataProxy(GameLevelId gameLevel, ObjectId id, GameObjectModel& model,
                                                 const GameBalances& balances)
    : _gameBalances(balances), _gameLevel(gameLevel), _model(model), _belongId(id) {}

void GameFlowObjectDataProxy::Initialize() {
    _level.Set(_model.level);
    // Subscribing calls the handler at once, so the values for the saved level are set up here
    // too. A positive level marks the object unlocked without publishing, after which Unlock does
    // nothing.
    _writeBack = _level.Subscribe([this](int level) {
        _model.level = level;
        if (level > 0) _model.isUnlocked = true;
        SetupValuesByLevel(level);
    });
}

VisualMilestone GameFlowObjectDataProxy::GetVisualMilestone() const {
    return _gameBalances.GetVisualMilestonesByLevel(_level.Value());
}

DataMilestone GameFlowObjectDataProxy::GetDataMilestone() const {
    return _gameBalances.GetDataMilestonesByLevel(_level.Value());
}

MilestonesData GameFlowObjectDataProxy::Milestones() const {
    return _gameBalances.milestonesBalances.GetDataForLevel(_level.Value());
}

void GameFlowObjectDataProxy::UpgradeLevel(int upgradeLevels) {
    int level = _level.Value();
    if (level >= MaxLevel) {
        Log::Warning("Can't upgrade loader level. Max level reached.");
        return;
    }
    auto before = Milestones();
    // Callers ask for at most 500 - level; a larger request still stops at 500.
    _level.Set(std::min(level + std::max(upgradeLevels, 0), MaxLevel));
    auto after = Milestones();
    int reached = _level.Value();
    if (after.visualMilestone > before.visualMilestone) {
        _visualMilestoneChanged.Publish({after.visualMilestone, _belongId});
    }
    // Reaching MaxLevel publishes even without a new milestone; later calls stop at the early
    // return, so it is not repeated. An upgrade starting from Null pays purchase experience,
    // others pay by the milestone reached, with Milestone15 used at the maximum.
    if (after.dataMilestone > before.dataMilestone || reached >= MaxLevel) {
        std::int64_t experience =
            before.dataMilestone == DataMilestone::Null
                ? _gameBalances.GetPurchaseExperience(_gameLevel, _belongId)
                : _gameBalances.GetExperienceForMilestone(
                      _gameLevel, reached >= MaxLevel ? DataMilestone::Milestone15 : after.dataMilestone);
        _dataMilestoneChanged.Publish({after.dataMilestone, _belongId, experience});
    }
    _upgraded.Publish(this);
}

void GameFlowObjectDataProxy::Unlock() {
    if (_model.isUnlocked) return;
    _model.isUnlocked = true;
    _unlocked.Publish(_belongId);
}

void GameFlowObjectDataProxy::PurchaseManager() {
    _model.hasManager = true;
    _managerPurchased.Publish(_belongId);
}
