/*
 * Saves, the data folder lock and the preferences are exercised against real files in a temporary
 * folder. The save tests follow a text from the current slot to the backup and block single steps
 * of a write to see that the old save survives. The lock tests let two holders compete for one
 * folder. The preferences tests write with one object and read with another, as two runs of the
 * game would.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "log_capture.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_save.h"
#include "platform/files/preferences_file.h"

namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
    fs::path path = [] {
        auto pattern = (fs::temp_directory_path() / "rivetwing-test-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()));
    }();
    ~TemporaryFolder() {
        std::error_code error;
        // The read-only test takes away the write permission, and without it the entries could not
        // be deleted. The error_code overloads keep this destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, error);
        fs::remove_all(path, error);
    }
};

void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct FileSaveTest : ::testing::Test {
    EngineWithLog log;
    // The folder must be declared before save, which is built from its path; members are
    // initialised in order of declaration.
    TemporaryFolder folder;
    FileSave save{folder.path};
};

TEST_F(FileSaveTest, EachWriteKeepsThePreviousSaveAsTheBackup) {
    EXPECT_FALSE(save.Read(SaveFile::Slot::Save));
    ASSERT_TRUE(save.Write("first"));
    EXPECT_EQ(save.Read(SaveFile::Slot::Save), "first");
    EXPECT_FALSE(save.Read(SaveFile::Slot::Backup));

    ASSERT_TRUE(save.Write("second"));
    ASSERT_TRUE(save.Write("third"));
    EXPECT_EQ(save.Read(SaveFile::Slot::Save), "third");
    // Only one older save is kept: after three writes "first" is gone and "second" is the backup.
    EXPECT_EQ(save.Read(SaveFile::Slot::Backup), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

// Each way of failing leaves the old save whole and answers false with an error.
TEST_F(FileSaveTest, AWriteThatFailsLeavesTheOldSaveWhole) {
    ASSERT_TRUE(save.Write("old"));
    ASSERT_TRUE(save.Write("good"));

    struct Case {
        const char* name;
        const char* blocker;  // a folder where the write needs a file
    };
    for (const Case& failure :
         {Case{"at the start", "save.json.tmp"}, Case{"half way, at the backup", "save.json.bak"}}) {
        SCOPED_TRACE(failure.name);
        // The second write left a regular file under this name, and a folder cannot be created in
        // its place.
        fs::remove_all(folder.path / "save.json.bak");
        // The inner folder keeps the blocker from being empty, so a plain remove cannot clear it
        // out of the way.
        fs::create_directories(folder.path / failure.blocker / "inside");
        // Clearing the log ties the error found below to this round's write and not to the
        // previous one.
        log.lines.clear();

        EXPECT_FALSE(save.Write("new"));
        EXPECT_EQ(save.Read(SaveFile::Slot::Save), "good");
        EXPECT_TRUE(log.Logged(LogLevel::Error, "previous save is kept"));
        // In the first case a folder of this name does exist, so the check asks for a regular file
        // instead of mere existence.
        EXPECT_FALSE(fs::is_regular_file(folder.path / "save.json.tmp"));
        fs::remove_all(folder.path / failure.blocker);
    }
}

TEST_F(FileSaveTest, AReadOnlyFolderKeepsTheOldSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(save.Write("good"));
    // Read and execute still let existing files be opened, but without write permission no entry
    // can be created, renamed or removed.
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(save.Write("new"));
    EXPECT_EQ(save.Read(SaveFile::Slot::Save), "good");
}

TEST_F(FileSaveTest, AnUnreadableSaveIsSetAsideUnderANewNameEachTime) {
    ASSERT_TRUE(save.Write("broken"));
    EXPECT_EQ(save.SetAside(SaveFile::Slot::Save), "save.json.unreadable-1");
    ASSERT_TRUE(save.Write("broken again"));
    // The number goes up because unreadable-1 is taken; the first file set aside must not be
    // overwritten.
    EXPECT_EQ(save.SetAside(SaveFile::Slot::Save), "save.json.unreadable-2");
    EXPECT_FALSE(save.Read(SaveFile::Slot::Save));
    EXPECT_EQ(ReadFile(folder.path / "save.json.unreadable-1"), "broken");
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TemporaryFolder folder;
    // Neither level of this path exists yet, so taking the lock has to create both.
    const auto data = folder.path / "made" / "on demand";
    {
        DataFolderLock first(data);
        ASSERT_TRUE(first.IsHeld()) << first.Problem();
        // Both holders live in the same process, so the lock must also refuse a second holder
        // there, not just one in another process.
        DataFolderLock second(data);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_NE(second.Problem().find("another copy of the game"), std::string::npos);
    }
    EXPECT_TRUE(DataFolderLock(data).IsHeld());
}

TEST(PreferencesFile, KeepsWholeAndRealNumbersApartAcrossRuns) {
    EngineWithLog log;
    TemporaryFolder folder;
    const auto path = folder.path / "preferences.json";
    {
        PreferencesFile preferences(path);
        EXPECT_EQ(preferences.GetFloat("Music", 0), 0);
        // -12.5 has an exact binary form, so the value read back can be compared for equality.
        preferences.SetFloat("Music", -12.5f);
        preferences.SetInt("Vibrations", 0);
        preferences.Save();
    }
    PreferencesFile again(path);
    EXPECT_EQ(again.GetFloat("Music", 0), -12.5f);
    EXPECT_EQ(again.GetInt("Vibrations", 1), 0);
    // "Music" was stored as a real number only, so asking for a whole one gives the fallback 1
    // instead of a rounded -12.
    EXPECT_EQ(again.GetInt("Music", 1), 1) << "a real number is not a whole one";
    EXPECT_TRUE(log.lines.empty());
}

TEST(PreferencesFile, UnreadablePreferencesGiveTheDefaults) {
    EngineWithLog log;
    TemporaryFolder folder;
    const auto path = folder.path / "preferences.json";
    // The four texts fail in different ways: no JSON at all, a value of the wrong type, a top
    // level that is not an object, and an empty file.
    for (const char* garbage : {"\x01\xff not json", R"({"float": {"Music": "loud"}, "int": {}})", "[1, 2]", ""}) {
        SCOPED_TRACE(garbage);
        WriteText(path, garbage);
        log.lines.clear();
        PreferencesFile preferences(path);
        EXPECT_EQ(preferences.GetFloat("Music", 0), 0);
        EXPECT_EQ(preferences.GetInt("Vibrations", 1), 1);
        EXPECT_TRUE(log.Logged(LogLevel::Warning, "defaults apply"));
    }
}

}  // namespace
