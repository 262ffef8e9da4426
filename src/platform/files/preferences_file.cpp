/*
 * Keeps preferences in two maps, one for real and one for whole numbers, loaded once by the
 * constructor. Setters change memory alone; nothing reaches the disk until `Save` writes both maps
 * through `ReplaceFile`.
 */
#include "platform/files/preferences_file.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "platform/files/data_folder.h"

namespace {

template <class Map>
auto Find(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    // The maps compare with `std::less<>`, so a `string_view` is looked up without making a
    // string.
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

PreferencesFile::PreferencesFile(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    if (!std::filesystem::exists(_path, error)) return;
    const auto text = ReadFile(_path);
    try {
        // Thrown into the handler below, so an unreadable file and bad JSON end the same way.
        if (!text) throw std::runtime_error("it cannot be read");
        const auto json = nlohmann::json::parse(*text);
        for (const auto& [key, value] : json.at("float").items()) _floats[key] = value.get<float>();
        for (const auto& [key, value] : json.at("int").items()) _ints[key] = value.get<int>();
    } catch (const std::exception& problem) {
        // A failure can come halfway, with the real numbers already stored; both maps are emptied
        // so that no half-read set remains.
        _floats.clear();
        _ints.clear();
        Log::Warning("The preferences in {} are unreadable ({}); the defaults apply.", _path.string(), problem.what());
    }
}

float PreferencesFile::GetFloat(std::string_view key, float fallback) const {
    return Find(_floats, key, fallback);
}

int PreferencesFile::GetInt(std::string_view key, int fallback) const {
    return Find(_ints, key, fallback);
}

void PreferencesFile::SetFloat(std::string_view key, float value) {
    _floats.insert_or_assign(std::string(key), value);
}

void PreferencesFile::SetInt(std::string_view key, int value) {
    _ints.insert_or_assign(std::string(key), value);
}

void PreferencesFile::Save() {
    // Both objects are written even when empty, because the constructor's `at` throws on a missing
    // one.
    nlohmann::json json{{"float", nlohmann::json::object()}, {"int", nlohmann::json::object()}};
    for (const auto& [key, value] : _floats) json["float"][key] = value;
    for (const auto& [key, value] : _ints) json["int"][key] = value;
    if (auto problem = ReplaceFile(_path, json.dump(2) + "\n")) {
        Log::Warning("The preferences could not be saved in {} ({}).", _path.string(), *problem);
    }
}
