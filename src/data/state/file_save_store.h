#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports/save_file.h"

/// The save as files of the data folder: `save.json` and the backup `save.json.bak`. A write goes to a
/// temporary file that is synced, the old save becomes the backup through a hard link, and a rename puts the
/// new text in place, so no moment leaves the folder without a whole save.
class FileSaveStore : public SaveFile {
public:
    /// Called after each step of a write with the step's name; lets a test stop a write half way.
    using StepObserver = std::function<void(std::string_view step)>;

    explicit FileSaveStore(std::filesystem::path folder, StepObserver afterStep = {});

    std::optional<std::string> Read(SaveFile::Slot slot) override;
    bool Write(std::string_view text) override;
    std::string SetAside(SaveFile::Slot slot) override;

    std::filesystem::path PathOf(SaveFile::Slot slot) const;

private:
    void Step(std::string_view name) const;

    std::filesystem::path _folder;
    StepObserver _afterStep;
};
