// Every sprite the game has on two sheets, each picture over its name: the files as drawn, and every key of
// every catalogue with the picture it shows. A key without a picture, or two keys sharing one, fails the run.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>

#include "app/installers/interface_art.h"
#include "core/catalogues/sprites_assets.h"
#include "data/balances/event_data.h"
#include "data/state/game_enums.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "platform/assets/image_files.h"
#include "sheets.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/theme/palette.h"

namespace {

constexpr int Columns = 8;
constexpr glm::vec2 Cell{140, 172};  // reference units: the picture, then two lines of its name
constexpr float PictureUnits = 112;
constexpr float Top = 90;  // the sheet's title

Image DrawSheet(const SheetTools& tools, const std::string& title, const std::vector<NamedPicture>& entries) {
    const int rows = (static_cast<int>(entries.size()) + Columns - 1) / Columns;
    const float height = std::max(2000.0f, Top + Cell.y * static_cast<float>(rows) + 20);
    Studio studio({1125, static_cast<int>(height)});
    Node& sheet = studio.Captions();
    auto& heading = tools.theme.Label(sheet, "title", title, TextSize::Body, tools.theme.Dark());
    heading.Anchor({0.5f, 1}, {0.5f, 1}, {0, -20});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const NamedPicture& entry = entries[i];
        const std::size_t rowIndex = i / Columns;
        const auto column = static_cast<float>(i % Columns), row = static_cast<float>(rowIndex);
        const glm::vec2 corner{2.5f + column * Cell.x, -Top - row * Cell.y};  // the cell's top left, from the top
        Node& cell = sheet.AddChild(fmt::format("cell{}", i));
        if (entry.sprite) {
            auto& picture = cell.Add<ImageWidget>();
            picture.sprite = entry.sprite;
            const glm::vec2 natural = entry.sprite->size;
            picture.size = natural * std::min(PictureUnits / natural.x, PictureUnits / natural.y);
            picture.Anchor({0, 1}, {0.5f, 0.5f}, corner + glm::vec2(Cell.x / 2, -PictureUnits / 2 - 4));
        } else {
            // A key that shows nothing: a red square, so that it cannot be missed.
            auto& missing = cell.Add<ImageWidget>();
            missing.color = Palette::Warning;
            missing.size = {PictureUnits * 0.7f, PictureUnits * 0.7f};
            missing.Anchor({0, 1}, {0.5f, 0.5f}, corner + glm::vec2(Cell.x / 2, -PictureUnits / 2 - 4));
        }
        auto& name =
            tools.theme.Label(sheet, fmt::format("name{}", i), entry.name, TextSize::Small, tools.theme.Dark());
        TextStyle& style = name.EditStyle();
        style.size = 22;
        style.minSize = 16;
        style.wrap = true;
        name.Fit(false, true);
        name.size.x = Cell.x - 6;
        name.Anchor({0, 1}, {0.5f, 1}, corner + glm::vec2(Cell.x / 2, -PictureUnits - 10));
    }
    return SideBySide({studio.Draw(tools.renderer)}, 0, {0xEE, 0xF3, 0xF8, 255});
}

}  // namespace

bool DrawSpriteSheets(const SheetTools& tools, const std::filesystem::path& sprites, const SpritesAssets& catalogue) {
    // The files at the size the interface draws most of them, 128 units; the loading artwork keeps its shape.
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(sprites)) {
        if (item.path().extension() == ".svg") files.push_back(std::filesystem::relative(item.path(), sprites));
    }
    std::sort(files.begin(), files.end());
    struct Drawn {
        Image image;
        Sprite sprite;
    };
    std::vector<std::unique_ptr<Drawn>> drawn;
    std::vector<NamedPicture> entries;
    bool readable = true;
    for (const auto& file : files) {
        std::string problem;
        auto image = LoadSvg(sprites / file, 256, 256, problem);
        if (!image) {
            fmt::print(stderr, "artsheets: {}: {}\n", file.string(), problem);
            readable = false;
            entries.push_back({std::filesystem::path(file).replace_extension().string(), nullptr});
            continue;
        }
        auto& picture = *drawn.emplace_back(std::make_unique<Drawn>(Drawn{std::move(*image), {}}));
        picture.sprite.image = &picture.image;
        picture.sprite.size = glm::vec2(picture.image.width, picture.image.height) / 2.0f;
        entries.push_back({std::filesystem::path(file).replace_extension().string(), &picture.sprite});
    }
    bool saved = tools.Save(DrawSheet(tools, "Every sprite file", entries), "sprites_files");

    const auto keys = CataloguePictures(catalogue);
    const auto problems = PictureProblems(keys);
    for (const auto& problem : problems) fmt::print(stderr, "artsheets: {}\n", problem);
    saved = tools.Save(DrawSheet(tools, "Every catalogue key", keys), "sprites_catalogues") && saved;
    return saved && readable && problems.empty();
}
