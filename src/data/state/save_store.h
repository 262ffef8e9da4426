#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the one save lives: the save itself and the backup that the last write kept.
enum class SaveSlot { Save, Backup };

/// The storage under the save system: whole texts, read and replaced at once. A file implementation keeps them
/// in the data folder; tests keep them in memory.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// The text in the slot; none when there is nothing there.
    virtual std::optional<std::string> Read(SaveSlot slot) = 0;
    /// Replaces the save, so that an interruption at any moment leaves either the old text or the new one, and
    /// keeps the old save as the backup. On failure logs an error, leaves the old save whole and answers false.
    virtual bool Write(std::string_view text) = 0;
    /// Moves an unreadable text out of the way, never to be overwritten, and answers the name it now has.
    virtual std::string SetAside(SaveSlot slot) = 0;
};
