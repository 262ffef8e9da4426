#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/ports/localization.h"
#include "engine/ports/settings.h"

/// A shipped file that is missing or malformed. The message is one line naming the file and the remedy.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The assets folder: `$RIVETWING_ASSETS`, else `assets` beside the program, else the installed
/// `share/rivetwing/assets` of the program's prefix.
std::filesystem::path DefaultAssetsFolder();

/// Reads `settings.json` of the assets folder; throws `AssetError`.
Settings LoadSettings(const std::filesystem::path& assets);

/// The texts of one language, from `text/<language>.json`: an object of keys and texts.
class TextTable : public Localization {
public:
    /// Throws `AssetError`.
    static TextTable Load(const std::filesystem::path& assets, std::string_view language = "en");

    const std::string* Find(std::string_view key) const override;
    std::size_t Size() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};
