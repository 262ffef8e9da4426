/*
 * Chooses the data folder, holds a lock on it, and reads and replaces files whole. `ReplaceFile`
 * runs in a fixed order: `WriteNew` writes and syncs a temporary file, the old file is linked as
 * the backup, the temporary is renamed over the old one, and `SyncFolder` makes the renames last.
 * System calls report through `errno`, which `Reason` turns into text right after the failure.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace {

// Reads `errno`, so it must run before another call can change it.
std::string Reason(std::string_view what) {
    return fmt::format("{}: {}", what, std::strerror(errno));
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // `write` may take less than it was given: if 4 of 10 bytes went out, the loop goes on
        // with the other 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

/// Writes and syncs a new file at `path`, which must not be a folder.
std::optional<std::string> WriteNew(const std::filesystem::path& path, std::string_view text) {
    // `O_TRUNC` empties a temporary file that an interrupted run left behind.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Reason("cannot create " + path.filename().string());
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // The text is made before the descriptor is closed, as `close` may change `errno`.
    auto problem = written ? std::nullopt : std::optional(Reason("cannot write " + path.filename().string()));
    ::close(descriptor);
    return problem;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "rivetwing";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "rivetwing";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        _problem = fmt::format("the data folder {} cannot be made ({}): choose another with --data-dir",
                               folder.string(), error.message());
        return;
    }
    const auto path = folder / "rivetwing.lock";
    // `O_CLOEXEC` keeps the descriptor, and with it the lock, out of programs this process starts.
    _descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        _problem = fmt::format("the data folder {} cannot be used ({}): choose another with --data-dir",
                               folder.string(), std::strerror(errno));
        return;
    }
    // Answers at once instead of waiting for the other holder; on failure the descriptor returns
    // to -1, which `IsHeld` reads as not held.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        _problem = fmt::format("another copy of the game is using the data folder {}: close it first", folder.string());
        ::close(_descriptor);
        _descriptor = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view text,
                                       const std::filesystem::path& backup) {
    auto temporary = path;
    // The temporary name lies in the same folder, since a rename is atomic only within one file
    // system.
    temporary += ".tmp";
    auto fail = [&](std::string problem) {
        ::unlink(temporary.c_str());
        return std::optional(std::move(problem));
    };

    if (auto problem = WriteNew(temporary, text)) return fail(*problem);

    // The backup becomes a second name of the current file, then takes the backup's name in one rename.
    if (!backup.empty() && ::access(path.c_str(), F_OK) == 0) {
        auto backupTemporary = backup;
        backupTemporary += ".tmp";
        ::unlink(backupTemporary.c_str());
        // A hard link leaves `path` in place throughout, so there is no moment without a current
        // file. `link` refuses an existing name, which is why a leftover is unlinked first.
        if (::link(path.c_str(), backupTemporary.c_str()) != 0) return fail(Reason("cannot keep the backup"));
        if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
            auto problem = Reason("cannot keep the backup");
            ::unlink(backupTemporary.c_str());
            return fail(problem);
        }
    }

    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(Reason("cannot replace " + path.filename().string()));
    // The new name is in place; only a crash before this sync could still lose it.
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty string, not none: copying nothing marks `text` as failed, not
    // `file`.
    if (file.bad()) return std::nullopt;
    return std::move(text).str();
}
