/*
 * Keeps the save and its backup as two files in one folder, leaving the swap between them to
 * `ReplaceFile`.
 */
#include "platform/files/file_save.h"

#include "engine/log/log.h"
#include "platform/files/data_folder.h"

FileSave::FileSave(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::filesystem::path FileSave::PathOf(Slot slot) const {
    return _folder / (slot == Slot::Save ? "save.json" : "save.json.bak");
}

std::optional<std::string> FileSave::Read(Slot slot) {
    return ReadFile(PathOf(slot));
}

bool FileSave::Write(std::string_view text) {
    if (auto problem = ReplaceFile(PathOf(Slot::Save), text, PathOf(Slot::Backup))) {
        Log::Error("The game could not be saved in {} ({}); the previous save is kept.", _folder.string(), *problem);
        return false;
    }
    return true;
}

// Renames the file to the first free numbered name: if `save.json.unreadable-1` exists, the next
// try is `save.json.unreadable-2`. Once the save has been moved away, the next `Write` finds no
// current file, so the backup stays as it is.
std::string FileSave::SetAside(Slot slot) {
    const auto from = PathOf(slot);
    for (int attempt = 1;; ++attempt) {
        auto to = from;
        to += fmt::format(".unreadable-{}", attempt);
        std::error_code error;
        if (std::filesystem::exists(to, error)) continue;
        std::filesystem::rename(from, to, error);
        if (error) Log::Error("The unreadable save {} could not be moved aside: {}", from.string(), error.message());
        return to.filename().string();
    }
}
