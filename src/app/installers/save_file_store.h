/*
 * Passes the save system's reads, writes and set-asides on to the platform's save file,
 * translating the slot where one is given.
 */
#pragma once

#include "data/state/save_store.h"
#include "engine/ports/save_file.h"

/// The save system's storage on the platform's save file.
class SaveFileStore final : public SaveStore {
public:
    explicit SaveFileStore(SaveFile& file) : _file(file) {}

    std::optional<std::string> Read(SaveSlot slot) override { return _file.Read(Slot(slot)); }
    bool Write(std::string_view text) override { return _file.Write(text); }
    std::string SetAside(SaveSlot slot) override { return _file.SetAside(Slot(slot)); }

private:
    static SaveFile::Slot Slot(SaveSlot slot) {
        // Anything other than Save maps to Backup, including a slot added later.
        return slot == SaveSlot::Save ? SaveFile::Slot::Save : SaveFile::Slot::Backup;
    }

    SaveFile& _file;
};
