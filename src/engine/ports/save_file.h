#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one saved game as whole texts, read and replaced at once. The platform keeps it in the data folder;
/// tests keep it in memory.
class SaveFile {
public:
    /// The save itself, or the backup that the last successful write kept of the save before it.
    enum class Slot { Save, Backup };

    virtual ~SaveFile() = default;

    /// The slot's text; none when there is nothing there or it cannot be read.
    virtual std::optional<std::string> Read(Slot slot) = 0;
    /// Replaces the save so that an interruption at any moment leaves either the old text or the new one, and
    /// keeps the old save as the backup. On failure logs an error, leaves the old save whole and answers false.
    virtual bool Write(std::string_view text) = 0;
    /// Moves an unreadable text out of the way, never to be overwritten, and answers the name it now has.
    virtual std::string SetAside(Slot slot) = 0;
};
