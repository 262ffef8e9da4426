// The save loader: any bytes as save.json. A save that reads must also boot and play.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "data/state/game_save_system.h"
#include "data/state/game_state_json.h"
#include "fuzz_boot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto loaded = GameStateJson::Read(text, "fuzz/bvx_data", GameSaveSystem::KeySuffix);
        if (!loaded) return 0;  // no state in it: a first start, which the tests cover
    } catch (const UnreadableSave&) {
        return 0;  // set aside at boot, for the backup or a new game
    }

    static const auto folder = FuzzFolder("fuzz-save");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry, error);
    std::ofstream(folder / "save.json", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
    BootAndPlay(folder);
    return 0;
}
