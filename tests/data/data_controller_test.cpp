/*
 * Checks when the game state is written to disk, with an in-memory store that counts writes and
 * proxies that record the state they get. The controller loads in Initialize, hands one state to
 * the proxies, and saves when focus goes away.
 */
#include <gtest/gtest.h>

#include "data/state/data_controller.h"
#include "data/state/game_state_json.h"
#include "data_fixture.h"

namespace {

struct MemoryStore : SaveFile {
    std::optional<std::string> save;
    int writes = 0;
    std::optional<std::string> Read(SaveFile::Slot slot) override {
        // Only the main slot ever holds text; any other slot reads as empty.
        return slot == SaveFile::Slot::Save ? save : std::nullopt;
    }
    bool Write(std::string_view text) override {
        ++writes;
        save = std::string(text);
        return true;
    }
    std::string SetAside(SaveFile::Slot) override { return "aside"; }
};

struct Recorder : IDataProxy {
    GameStateModel* seen = nullptr;
    void SetGameState(GameStateModel& state) override { seen = &state; }
};

}  // namespace

TEST(DataController, SavesOnlyWhenFocusIsLostWithTheTimeStamped) {
    LoggingEngine log;
    auto balances = SmallBalances();
    MemoryStore store;
    Recorder first, second;
    DataController controller({&first, &second}, balances, store, "/data/");
    controller.OnApplicationFocus(false);
    EXPECT_EQ(store.writes, 0);  // nothing is loaded yet
    controller.Initialize();
    // Both proxies must point to the same object as the controller, or changes made through one
    // would be missing from the save.
    EXPECT_EQ(first.seen, second.seen);
    EXPECT_EQ(first.seen, &controller.State());
    controller.OnApplicationFocus(true);
    EXPECT_EQ(store.writes, 0);
    log.engine.MoveWallClock(500);
    controller.OnApplicationFocus(false);
    ASSERT_EQ(store.writes, 1);
    // Reading the text back checks the time stamp in the save itself, not just in memory.
    auto saved = GameStateJson::Read(*store.save, "/data/bvx_data", "bvx_data");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.lastSeenAt, LoggingEngine::Start + 500);
}
