// Every sprite the game has on two sheets, each picture over its name: the files as drawn, and every key of
// every catalogue with the picture it shows, so that a key without a picture or two meanings sharing one
// stand out.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>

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

struct Entry {
    std::string name;
    const Sprite* sprite = nullptr;  // none: the key has no picture
};

Image DrawSheet(const SheetTools& tools, const std::string& title, const std::vector<Entry>& entries) {
    const int rows = (static_cast<int>(entries.size()) + Columns - 1) / Columns;
    const float height = std::max(2000.0f, Top + Cell.y * static_cast<float>(rows) + 20);
    Studio studio({1125, static_cast<int>(height)});
    Node& sheet = studio.Captions();
    auto& heading = tools.theme.Label(sheet, "title", title, TextSize::Body, tools.theme.Dark());
    heading.Anchor({0.5f, 1}, {0.5f, 1}, {0, -20});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const auto column = static_cast<float>(i % Columns), row = static_cast<float>(i / Columns);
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

template <class K>
void AddKeys(std::vector<Entry>& entries, std::string_view catalogue, const Catalogue<K, const Sprite*>& table) {
    for (K key : EnumValues<K>()) {
        if (static_cast<int>(key) < 0) continue;  // `None` and `Empty`, which show nothing by design
        const Sprite* sprite = nullptr;
        for (const auto& entry : table.Entries()) {
            if (entry.key == key) sprite = entry.value;
        }
        entries.push_back({fmt::format("{}.{}", catalogue, ToString(key)), sprite});
    }
}

std::vector<Entry> CatalogueEntries(const SpritesAssets& sprites) {
    std::vector<Entry> entries;
    AddKeys(entries, "Icon", sprites.icons);
    AddKeys(entries, "Button", sprites.buttonsSprites);
    AddKeys(entries, "Pin", sprites.pinSprites);
    AddKeys(entries, "Progress", sprites.progressSprites);
    AddKeys(entries, "Boss", sprites.bossSprites);
    AddKeys(entries, "Effect", sprites.effectsIcons);
    for (JobType job : EnumValues<JobType>()) {
        const JobIcons* icons = nullptr;
        for (const auto& entry : sprites.jobIcons.Entries()) {
            if (entry.key == job) icons = &entry.value;
        }
        entries.push_back({fmt::format("Visitor.{}", ToString(job)), icons ? icons->person : nullptr});
        entries.push_back({fmt::format("Job.{}", ToString(job)), icons ? icons->job : nullptr});
    }
    for (EventResult result : EnumValues<EventResult>()) {
        std::vector<const Sprite*> faces;
        for (const auto& entry : sprites.emotionsSprites.Entries()) {
            if (entry.key == result) faces = entry.value;
        }
        if (faces.empty()) faces.push_back(nullptr);
        for (const Sprite* face : faces) entries.push_back({fmt::format("Emotion.{}", ToString(result)), face});
    }
    for (ManagerType manager : EnumValues<ManagerType>()) {
        const ManagerAssets* assets = nullptr;
        for (const auto& entry : sprites.managersAssets.Entries()) {
            if (entry.key == manager) assets = &entry.value;
        }
        entries.push_back(
            {fmt::format("Manager.{}.title", ToString(manager)), assets ? assets->titleBackground : nullptr});
        entries.push_back({fmt::format("Manager.{}.worker", ToString(manager)), assets ? assets->workerIcon : nullptr});
    }
    return entries;
}

/// Tells what a person should check on the sheet: keys that show nothing, and pictures with several keys.
void Report(const std::vector<Entry>& entries) {
    std::map<const Sprite*, std::vector<std::string>> meanings;
    std::vector<std::string> missing;
    for (const Entry& entry : entries) {
        if (!entry.sprite) {
            missing.push_back(entry.name);
        } else {
            meanings[entry.sprite].push_back(entry.name);
        }
    }
    if (!missing.empty()) fmt::print("keys without a picture ({}): {}\n", missing.size(), fmt::join(missing, " "));
    for (const auto& [sprite, names] : meanings) {
        if (names.size() > 1) fmt::print("one picture for {} keys: {}\n", names.size(), fmt::join(names, " "));
    }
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
    std::vector<Entry> entries;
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

    const auto keys = CatalogueEntries(catalogue);
    Report(keys);
    saved = tools.Save(DrawSheet(tools, "Every catalogue key", keys), "sprites_catalogues") && saved;
    return saved && readable;
}
