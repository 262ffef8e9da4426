/*
 * Moves the state between the save system and the proxies, which change it in place between load
 * and save.
 */
#include "data/state/data_controller.h"

#include "engine/time/time.h"

DataController::DataController(std::vector<IDataProxy*> dataProxies, const GameBalances& balances, SaveFile& store,
                               std::string dataPath)
    : _dataProxies(std::move(dataProxies)), _saveSystem(balances, store, std::move(dataPath)) {}

void DataController::Initialize() {
    // The state must sit in its final place before the proxies get references to it.
    _currentGameState.emplace(_saveSystem.RetrieveGameState());
    for (auto* proxy : _dataProxies) proxy->SetGameState(*_currentGameState);
}

void DataController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !_currentGameState) return;
    _currentGameState->lastSeenAt = Time::UtcNow();
    _saveSystem.SaveGameState(*_currentGameState);
}
