#pragma once

#include <filesystem>

#include "engine/ports/save_file.h"

/// The save as `save.json` in the data folder, with the previous good save as `save.json.bak`.
class FileSave : public SaveFile {
public:
    explicit FileSave(std::filesystem::path folder);

    std::optional<std::string> Read(Slot slot) override;
    bool Write(std::string_view text) override;
    std::string SetAside(Slot slot) override;

    std::filesystem::path PathOf(Slot slot) const;

private:
    std::filesystem::path _folder;
};
