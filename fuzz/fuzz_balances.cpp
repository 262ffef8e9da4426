// The designer-data loader: the input's first byte picks one file of the shipped balances, the rest replaces
// it. Data that loads must also boot and play.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "data/balances/balances_loader.h"
#include "fuzz_boot.h"
#include "platform/assets/asset_files.h"
#include "platform/files/data_folder.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped assets whose balances can be changed: the rest are links to the real ones.
struct Assets {
    fs::path folder = FuzzFolder("fuzz-assets");
    std::vector<fs::path> files;  // the balances' JSON files, in a fixed order
    std::vector<std::string> shipped;

    Assets() {
        const auto source = DefaultAssetsFolder();
        for (const auto& entry : fs::directory_iterator(source)) {
            const auto name = entry.path().filename();
            if (name == "balances") {
                fs::copy(entry.path(), folder / name, fs::copy_options::recursive);
            } else {
                fs::create_symlink(fs::absolute(entry.path()), folder / name);
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder / "balances")) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) shipped.push_back(*ReadFile(file));
        ::setenv("RIVETWING_ASSETS", folder.c_str(), 1);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Assets assets;
    static const auto dataFolder = FuzzFolder("fuzz-balances-data");
    if (size == 0) return 0;
    const auto index = data[0] % assets.files.size();
    const auto& file = assets.files[index];
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    bool loads = true;
    try {
        BalancesLoader::Load(assets.folder / "balances");
    } catch (const BalancesError&) {
        loads = false;  // the game names the mistake and does not start
    }
    if (loads) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dataFolder)) fs::remove_all(entry, error);
        BootAndPlay(dataFolder);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << assets.shipped[index];
    return 0;
}
