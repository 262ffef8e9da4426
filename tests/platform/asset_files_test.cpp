/*
 * These tests check how shipped and hand-written asset files are loaded, and what the caller
 * learns when one cannot be used. Each test gets a temporary folder of its own, fills it through
 * Write and removes it at the end. Problem turns a thrown AssetError into text, so that good and
 * bad loads can be compared as strings. SVG pictures report differently: the loader returns an
 * empty result and fills in a message.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "log_capture.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/image_files.h"

namespace {

namespace fs = std::filesystem;

struct AssetFilesTest : ::testing::Test {
    // mkdtemp overwrites the six X characters in place, so it needs the writable copy held in
    // pattern.
    fs::path folder = [] {
        auto pattern = (fs::temp_directory_path() / "rivetwing-test-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()));
    }();
    ~AssetFilesTest() override { fs::remove_all(folder); }

    void Write(const fs::path& name, std::string_view text) {
        fs::create_directories((folder / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // load reads it.
        std::ofstream(folder / name) << text;
    }
    /// The message of the `AssetError` that `load` throws, or "" when it throws none.
    template <class F>
    static std::string Problem(F load) {
        try {
            load();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(AssetFilesTest, TheShippedSettingsAndTextsLoad) {
    const auto assets = DefaultAssetsFolder();
    const auto settings = LoadSettings(assets);
    EXPECT_EQ(settings.rewardedAdUnitId.size(), 16u);
    EXPECT_EQ(settings.adsSdkKey.size(), 86u);
    EXPECT_TRUE(settings.connectivityUrl.empty()) << "the probe sends nothing unless configured";
    for (const auto* address : {&settings.storePageUrl, &settings.policyUrl}) {
        EXPECT_NE(address->find("example.org/"), std::string::npos) << *address;
    }
    const auto texts = TextTable::Load(assets);
    ASSERT_TRUE(texts.Find("Upgrade"));
    EXPECT_EQ(*texts.Find("Upgrade"), "Upgrade");
    EXPECT_FALSE(texts.Find("NoSuchKey"));
}

TEST_F(AssetFilesTest, AMissingOrMalformedFileIsOneLineNamingItAndTheRemedy) {
    Write("text/en.json", R"({"Upgrade": 5})");
    // Braced lists are evaluated from left to right, and these entries rely on it. The first load
    // runs before settings.json exists, then each comma expression writes the file before loading
    // it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Problem([&] { LoadSettings(folder); }), "settings.json is missing"},
        {(Write("settings.json", "{ not json"), Problem([&] { LoadSettings(folder); })), "settings.json is malformed"},
        {(Write("settings.json", R"({"consentRegion": "one"})"), Problem([&] { LoadSettings(folder); })),
         "\"consentRegion\" has the wrong type"},
        {Problem([&] { TextTable::Load(folder); }), "\"Upgrade\" is not a string"},
    };
    for (const auto& [problem, expected] : cases) {
        EXPECT_NE(problem.find(expected), std::string::npos) << problem;
        EXPECT_NE(problem.find(folder.string()), std::string::npos) << "names the file: " << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_TRUE(problem.find("rebuild") != std::string::npos || problem.find("restore") != std::string::npos)
            << "gives the remedy: " << problem;
    }
}

TEST_F(AssetFilesTest, AnSvgDrawsAtTheAskedSize) {
    Write("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)");
    std::string problem;
    const auto image = LoadSvg(folder / "square.svg", 40, 20, problem);
    ASSERT_TRUE(image);
    // The 10 by 10 viewBox grows by the smaller of 40/10 and 20/10, which is 2, so the picture is
    // 20 by 20.
    EXPECT_EQ(image->width, 20) << "proportions kept, within the asked size";
    EXPECT_EQ(image->height, 20);
    auto pixel = [&](const Image& picture, int x, int y) {
        // Pixels are four bytes each, row after row: (5, 10) in a picture 20 wide starts at byte
        // (10 * 20 + 5) * 4 = 820.
        const auto* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // The left half red.
    EXPECT_EQ(pixel(*image, 5, 10), (std::vector<int>{255, 0, 0, 255}));
    // At scale 2 the rectangle ends at x = 10, so x = 15 is uncovered and its alpha stays 0.
    EXPECT_EQ(pixel(*image, 15, 10)[3], 0);

    EXPECT_FALSE(LoadSvg(folder / "missing.svg", 10, 10, problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
