#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"
#include "screen_fixture.h"
#include "shots.h"

// The pictures of the events and contracts: every effect has its badge and every client its logo, each a
// well-formed SVG; with RIVETWING_SHOTS the test lays them out on one sheet to look at.
TEST(ProgressionArt, EveryEffectEmotionAndClientHasAPicture) {
    ScreenFixture fixture;
    auto& canvas = fixture.screens.AddChild("Sheet").Add<Canvas>();
    canvas.Fill();
    auto& grid = canvas.GetNode().AddChild("grid").Add<Column>();
    grid.Fill({20, 20, 20, 20});
    std::vector<std::unique_ptr<SvgPicture>> pictures;
    Row* row = nullptr;
    int count = 0;
    for (const char* folder : {"effects", "emotions", "clients"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(AssetPath(std::string("sprites/") + folder)))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        EXPECT_FALSE(files.empty()) << folder;
        for (const auto& file : files) {
            auto& picture = *pictures.emplace_back(std::make_unique<SvgPicture>(file.string(), 128));
            EXPECT_GT(picture.image.width, 0) << file;
            if (count++ % 8 == 0) row = &fixture.theme.MakeRow(grid.GetNode(), fmt::format("row{}", count), 8);
            fixture.theme.Icon(row->GetNode(), file.stem().string(), picture.sprite, 125);
        }
    }
    // Effect templates Id0 to Id22, two faces for each of the three results and the warning, 21 clients.
    EXPECT_EQ(count, 23 + 7 + 21);
    fixture.engine.Step();
    Shots::Save(fixture.engine, "progression_art");
}
