/*
 * Finds the assets folder and reads its JSON into settings and texts. Both loaders go through
 * ReadJson and then insist on an object at the top level. Problems surface as an AssetError naming
 * the file, so a caller gets a complete result or none.
 */
#include "platform/assets/asset_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/files/data_folder.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) {
        throw AssetError(
            fmt::format("{} is missing: rebuild the game (cmake --build --preset release) or set "
                        "RIVETWING_ASSETS to the assets folder.",
                        path.string()));
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(fmt::format("{} is malformed ({}): restore it from the repository and rebuild.", path.string(),
                                     error.what()));
    }
}

// Copies one key into a field. An absent key leaves the field as it was, while a present key that
// cannot be converted to the field's type throws.
template <class T>
void Take(const nlohmann::json& json, const char* key, T& field, const std::filesystem::path& path) {
    const auto found = json.find(key);
    if (found == json.end()) return;  // the record's default
    try {
        field = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw AssetError(
            fmt::format("{} is malformed (\"{}\" has the wrong type): restore it from the repository "
                        "and rebuild.",
                        path.string(), key));
    }
}

}  // namespace

std::filesystem::path DefaultAssetsFolder() {
    // An empty variable counts as unset. A set one is used without checking that the folder
    // exists, so a wrong path shows up when a file is read.
    if (const char* assets = std::getenv("RIVETWING_ASSETS"); assets && *assets) return assets;
    std::error_code error;
    // Linux's link to the running program. If it cannot be read, the relative path depends on the
    // working directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    // Beside the program in a build folder; under share/ once installed into a prefix.
    const auto built = program.parent_path() / "assets";
    const auto installed = program.parent_path().parent_path() / "share" / "rivetwing" / "assets";
    // For a program in /opt/bin, the choices are /opt/bin/assets and a folder under /opt/share.
    // When neither exists the first is returned, and later errors name it.
    return std::filesystem::exists(built, error) || !std::filesystem::exists(installed, error) ? built : installed;
}

Settings LoadSettings(const std::filesystem::path& assets) {
    const auto path = assets / "settings.json";
    const auto json = ReadJson(path);
    // Looking up a key in an array or number finds nothing, so without this check such a file
    // would quietly yield all defaults.
    if (!json.is_object()) throw AssetError(fmt::format("{} is malformed (not an object): restore it.", path.string()));
    Settings settings;
    // A new setting needs its own line here, or it keeps its default whatever the file says.
    Take(json, "isTestMode", settings.isTestMode, path);
    Take(json, "environment", settings.environment, path);
    Take(json, "versionInfo", settings.versionInfo, path);
    Take(json, "commitShortHash", settings.commitShortHash, path);
    Take(json, "buildTime", settings.buildTime, path);
    Take(json, "applicationId", settings.applicationId, path);
    Take(json, "adsSdkKey", settings.adsSdkKey, path);
    Take(json, "rewardedAdUnitId", settings.rewardedAdUnitId, path);
    Take(json, "interstitialAdUnitId", settings.interstitialAdUnitId, path);
    Take(json, "consentRegion", settings.consentRegion, path);
    Take(json, "storePageUrl", settings.storePageUrl, path);
    Take(json, "policyUrl", settings.policyUrl, path);
    Take(json, "supportEmail", settings.supportEmail, path);
    Take(json, "connectivityUrl", settings.connectivityUrl, path);
    return settings;
}

TextTable TextTable::Load(const std::filesystem::path& assets, std::string_view language) {
    const auto path = assets / "text" / (std::string(language) + ".json");
    const auto json = ReadJson(path);
    TextTable table;
    if (!json.is_object()) throw AssetError(fmt::format("{} is malformed (not an object): restore it.", path.string()));
    for (const auto& [key, text] : json.items()) {
        if (!text.is_string()) {
            throw AssetError(
                fmt::format("{} is malformed (the text of \"{}\" is not a string): restore it.", path.string(), key));
        }
        table._texts.emplace(key, text.get<std::string>());
    }
    return table;
}

// Null means the key is unknown. Otherwise the pointer leads into the table's own map, so it must
// not outlive the table.
const std::string* TextTable::Find(std::string_view key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? nullptr : &found->second;
}
