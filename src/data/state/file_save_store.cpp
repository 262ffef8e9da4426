/*
 * Stores the save text in a folder so that an interrupted write leaves the earlier save usable. A
 * write runs in a fixed order: fill and sync a temporary file, link the current save as the
 * backup, then rename the temporary file over the save. A failure before that last rename is
 * logged and the save keeps its old text. Reading only picks the slot's file, and setting aside
 * renames it out of the way.
 */
#include "data/state/file_save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"

namespace {

constexpr const char* SaveName = "save.json";
constexpr const char* BackupName = "save.json.bak";
constexpr const char* TemporaryName = "save.json.tmp";
constexpr const char* BackupTemporaryName = "save.json.bak.tmp";

std::string Reason() {
    return std::strerror(errno);
}

// `write` may take only part of the text, so the loop drops what was written and goes on with the
// rest.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written; the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own `fsync` for the new names
// to survive a power loss.
bool SyncFolder(const std::filesystem::path& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

FileSaveStore::FileSaveStore(std::filesystem::path folder, StepObserver afterStep)
    : _folder(std::move(folder)), _afterStep(std::move(afterStep)) {}

std::filesystem::path FileSaveStore::PathOf(SaveFile::Slot slot) const {
    return _folder / (slot == SaveFile::Slot::Save ? SaveName : BackupName);
}

void FileSaveStore::Step(std::string_view name) const {
    if (_afterStep) _afterStep(name);
}

std::optional<std::string> FileSaveStore::Read(SaveFile::Slot slot) {
    std::ifstream file(PathOf(slot), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

bool FileSaveStore::Write(std::string_view text) {
    auto temporary = _folder / TemporaryName;
    // `Reason` reads `errno`, so the message is built before `unlink` can change it.
    auto fail = [&](std::string_view what) {
        Log::Error("The game could not be saved ({}: {}); the previous save is kept.", what, Reason());
        ::unlink(temporary.c_str());
        return false;
    };

    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return fail("opening the temporary file");
    // The bytes must be on disk before the rename, or a crash could leave the save's name on an
    // incomplete file.
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // `close` may overwrite `errno`, and `fail` has to report the error of the write or the sync.
    int savedErrno = errno;
    ::close(descriptor);
    errno = savedErrno;
    if (!written) return fail("writing the temporary file");
    Step("temporary written");

    // The backup becomes a second name of the current save, swapped in whole by a rename.
    auto save = PathOf(SaveFile::Slot::Save);
    // The first save has nothing to back up.
    if (std::filesystem::exists(save)) {
        // `link` fails when its target exists, so a leftover is removed first. One can remain
        // after a crash, or when save and backup already name the same file, because `rename` then
        // does nothing.
        auto backupTemporary = _folder / BackupTemporaryName;
        ::unlink(backupTemporary.c_str());
        if (::link(save.c_str(), backupTemporary.c_str()) != 0) return fail("keeping the backup");
        Step("backup linked");
        if (::rename(backupTemporary.c_str(), PathOf(SaveFile::Slot::Backup).c_str()) != 0)
            return fail("keeping the backup");
        Step("backup kept");
    }

    // Until here both names lead to the old text. The rename moves only the save's name to the new
    // file; the backup keeps the old one.
    if (::rename(temporary.c_str(), save.c_str()) != 0) return fail("replacing the save");
    Step("save replaced");
    // The save is already replaced, so a failed sync is a warning and the write still counts as
    // done.
    if (!SyncFolder(_folder)) Log::Warning("The data folder could not be synced: {}", Reason());
    return true;
}

std::string FileSaveStore::SetAside(SaveFile::Slot slot) {
    auto from = PathOf(slot);
    // Takes the first free number, so earlier files set aside are kept: with 1 and 2 present, this
    // one becomes 3.
    for (int attempt = 1;; ++attempt) {
        auto to = from;
        to += fmt::format(".unreadable-{}", attempt);
        if (std::filesystem::exists(to)) continue;
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) Log::Error("The unreadable save {} could not be moved: {}", from.string(), error.message());
        return to.filename().string();
    }
}
