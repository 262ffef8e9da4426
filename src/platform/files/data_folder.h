#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The user's data folder: `$XDG_DATA_HOME/rivetwing`, else `~/.local/share/rivetwing`.
std::filesystem::path DefaultDataFolder();

/// Holds the data folder for this process, so that a second copy of the game cannot write the same save.
/// The lock goes with the process, however it ends.
class DataFolderLock {
public:
    /// Creates the folder if needed and takes the lock; `IsHeld` tells whether it was free.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool IsHeld() const { return _descriptor >= 0; }
    /// Why the lock was not taken: another copy holds it, or the folder cannot be used.
    const std::string& Problem() const { return _problem; }

private:
    int _descriptor = -1;
    std::string _problem;
};

/// Replaces `path` with `text` so that an interruption at any moment leaves the old file or the new one whole:
/// a temporary file is written and synced, then renamed over it, and the folder is synced. With `backup`, the
/// old file first becomes `backup` by the same kind of swap. Answers the reason of a failure, none on success;
/// a failure leaves the old file as it was.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view text,
                                       const std::filesystem::path& backup = {});

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
