/*
 * Turns the stored text into a state the game can start from, and writes it back. Loading tries
 * the save, then the backup, then builds a new game; whichever is found goes through
 * `ValidateSaveData` before it is returned. Text that cannot be parsed is moved aside during the
 * read, so a later write does not replace it. Validation compares the state with the designer data
 * and changes it in place.
 */
#include "data/state/game_save_system.h"

#include <algorithm>

#include "data/balances/game_balances.h"
#include "data/state/game_state_json.h"
#include "engine/log/log.h"

namespace {

constexpr std::int32_t MaxObjectLevel = 500;

// Works on each level's list separately: first removes repeated ids, then brings levels into 0 to
// `MaxObjectLevel`. Removing first avoids warnings about models that are dropped anyway.
template <class Model>
void RepairObjects(std::map<GameLevelId, std::vector<Model>>& byLevel, std::string_view kind) {
    for (auto& [level, models] : byLevel) {
        // One model per object: when a save holds two, the later one stands, as it did when it was played.
        for (auto it = models.begin(); it != models.end();) {
            auto id = it->Id();
            // Looks only behind the current model, so the last one with an id survives: A, B, A
            // becomes B, A.
            bool later = std::any_of(it + 1, models.end(), [&](const Model& m) { return m.Id() == id; });
            if (later) {
                Log::Warning("Save: {} {} was saved twice; the later one is kept.", kind, id);
                it = models.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& model : models) {
            // A level of 612 becomes 500 and one of -3 becomes 0.
            auto clamped = std::clamp(model.level, 0, MaxObjectLevel);
            if (clamped == model.level) continue;
            Log::Warning("Save: a {} at level {} was brought to level {}.", kind, model.level, clamped);
            model.level = clamped;
        }
    }
}

}  // namespace

GameSaveSystem::GameSaveSystem(const GameBalances& balances, SaveFile& store, std::string dataPath)
    : _gameBalances(balances), _store(store), _saveKey(std::move(dataPath) + KeySuffix) {}

bool GameSaveSystem::SaveGameState(const GameStateModel& state) {
    return _store.Write(GameStateJson::Write(state, _saveKey));
}

// Empty when the slot has no text, when no entry matches the key, or when the text is unreadable.
// Only the last case sets the file aside.
std::optional<GameStateModel> GameSaveSystem::ReadSlot(SaveFile::Slot slot) {
    auto text = _store.Read(slot);
    if (!text) return std::nullopt;
    const char* name = slot == SaveFile::Slot::Save ? "save" : "backup";
    try {
        auto loaded = GameStateJson::Read(*text, _saveKey, KeySuffix);
        if (!loaded) return std::nullopt;
        // The entry was found by its suffix. Saving uses `_saveKey`, so the next save carries the
        // new key.
        if (loaded->key != _saveKey) {
            Log::Info("Save: the data folder moved; the state under {} is taken and saved under the new key.",
                      loaded->key);
        }
        for (const auto& repair : loaded->repairs) Log::Warning("Save: {}.", repair);
        // The repairs are logged first, because the state is moved out of `loaded` here.
        return std::move(loaded->state);
    } catch (const UnreadableSave& error) {
        auto setAside = _store.SetAside(slot);
        Log::Warning("The {} could not be read ({}); it was set aside as {}.", name, error.what(), setAside);
        return std::nullopt;
    }
}

GameStateModel GameSaveSystem::RetrieveGameState() {
    auto state = ReadSlot(SaveFile::Slot::Save);
    if (!state) {
        // The backup is read only when the save gave no state, so a healthy start leaves it
        // untouched.
        state = ReadSlot(SaveFile::Slot::Backup);
        if (state) Log::Warning("The game goes on from its backup save.");
    }
    if (!state) state = GameStateModel::CreateEmptyGameStateModel(_gameBalances);
    // A new game is validated too, so all three sources obey the same rules.
    ValidateSaveData(*state);
    return std::move(*state);
}

GameStateModel& GameSaveSystem::ValidateSaveData(GameStateModel& state) const {
    auto empty = GameStateModel::CreateEmptyGameStateModel(_gameBalances);
    // The level data is replaced as a whole, so no other part of it stays beside a reset level.
    if (state.playerLevelData.Level <= 0) state.playerLevelData = empty.playerLevelData;
    if (state.stateVersion == 0) state.stateVersion = 1;

    // Absent dictionaries and lists were already made empty or dropped when the save was read.
    RepairObjects(state.conveyors, "conveyor");
    RepairObjects(state.loaders, "loader");
    RepairObjects(state.trucks, "truck");
    RepairObjects(state.rooms, "room");

    // Designer data can shrink between versions: progress that points past it goes back to what exists.
    for (auto& [level, tasks] : state.shortTasks) {
        if (!tasks.activeTasksGroup) continue;
        auto& group = *tasks.activeTasksGroup;
        // Made signed so that it compares correctly with `groupId`, which can be negative in a
        // save.
        auto groups = static_cast<std::int32_t>(_gameBalances.GetTasksData(level).tasks.size());
        if (group.groupId >= groups || group.groupId < 0) {
            Log::Warning("Save: task group {} of {} is past the last one; it became group {}.", group.groupId, level,
                         groups - 1);
            // With 5 groups, a saved group 7 becomes 4 and a saved group -2 becomes 0.
            group.groupId = std::clamp(group.groupId, 0, groups - 1);
        }
        // `resize` only appends here: tasks already saved keep their progress, and a longer list
        // is left alone.
        if (group.savedTasks.size() < TasksGroup::TaskCount) {
            Log::Warning("Save: the tasks of {} were short; the missing ones start afresh.", level);
            group.savedTasks.resize(TasksGroup::TaskCount);
        }
    }
    for (auto& [id, progress] : state.tutorialsData.tutorialsProgress) {
        auto steps = _gameBalances.FindTutorialData(id);
        // Marked as passed so that it does not wait for steps that are gone. One already passed
        // needs no change.
        if (!steps && !progress.passed) {
            Log::Warning("Save: tutorial {} no longer exists; it counts as passed.", id);
            progress = {true, 0};
        }
        // Steps count from 0, so with 4 steps the last valid one is 3 and a saved 4 starts again
        // at 0.
        if (steps && (progress.lastStep < 0 || progress.lastStep >= static_cast<std::int32_t>(steps->StepsSo.size()))) {
            Log::Warning("Save: tutorial {} was at step {}, past its end; it starts again.", id, progress.lastStep);
            progress.lastStep = 0;
        }
    }
    // An event counts as existing when its data is found and, if a choice was saved, the data of
    // that choice's variant is found too.
    auto eventExists = [&](const EventModel& model) {
        const auto* data = _gameBalances.FindEvent(model.eventId);
        return data && (!model.choice || _gameBalances.GetEventVariantData(model) != nullptr);
    };
    std::erase_if(state.activeEvents, [&](const auto& entry) {
        if (eventExists(entry.second)) return false;
        Log::Warning("Save: event {} no longer exists; it was dropped.", entry.first);
        return true;
    });
    // Pointers to the two optionals let `reset` empty the fields of the state itself.
    for (auto* slot : {&state.awaitedModel, &state.notificationModel}) {
        if (*slot && !eventExists(**slot)) {
            Log::Warning("Save: event {} no longer exists; it was dropped.", (*slot)->eventId);
            slot->reset();
        }
    }
    return state;
}
