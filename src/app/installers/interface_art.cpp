#include "app/installers/interface_art.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/named_enum.h"
#include "data/balances/event_data.h"
#include "data/state/game_enums.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/image_files.h"
#include "ui/framework/theme/palette.h"

namespace {

constexpr float IconUnits = 128;  // the icons' natural size; views draw them at any size up to it
constexpr float VisitorUnits = 256;
constexpr int EmotionFaces = 2;  // per event result, drawn at random
constexpr float HandUnits = 200;
constexpr float RingUnits = 150;
constexpr glm::vec2 LoadingBackgroundUnits{1125, 2436};  // the artwork covers the tallest phone
// Pictures are never drawn coarser than this, however small the window: a shrunk sprite stays smooth.
constexpr float MinPixelsPerUnit = 0.5f;
constexpr float MaxPixelsPerUnit = 2;

float PixelsPerUnit(glm::ivec2 picture) {
    const float scale = std::min(static_cast<float>(picture.x) / 1125.0f, static_cast<float>(picture.y) / 2000.0f);
    return std::clamp(scale, MinPixelsPerUnit, MaxPixelsPerUnit);
}

/// "TaxInspection" → "tax_inspection", as the art's files are named.
std::string FileName(std::string_view name) {
    std::string file;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!file.empty()) file += '_';
            file += static_cast<char>(c - 'A' + 'a');
        } else {
            file += c;
        }
    }
    return file;
}

}  // namespace

InterfaceArt::InterfaceArt(const std::filesystem::path& sprites, glm::ivec2 picture)
    : _folder(sprites), _pixelsPerUnit(PixelsPerUnit(picture)) {
    auto icon = [&](const char* name) -> const Sprite& {
        return Load(fmt::format("icons/{}.svg", name), {IconUnits, IconUnits});
    };
    auto object = [&](const char* name) -> const Sprite& {
        return Load(fmt::format("objects/{}.svg", name), {IconUnits, IconUnits});
    };
    _icons = std::make_unique<ThemeIcons>(ThemeIcons{icon("dollar"),
                                                     icon("gold"),
                                                     icon("video"),
                                                     icon("clock"),
                                                     icon("energy"),
                                                     icon("star"),
                                                     icon("star_gold"),
                                                     icon("star_empty"),
                                                     icon("settings"),
                                                     icon("tasks"),
                                                     icon("contracts"),
                                                     icon("locations"),
                                                     icon("shop"),
                                                     icon("close"),
                                                     icon("arrow_up"),
                                                     icon("cash"),
                                                     icon("plus"),
                                                     icon("lock"),
                                                     icon("manager"),
                                                     icon("check"),
                                                     object("conveyor"),
                                                     object("loader"),
                                                     object("truck"),
                                                     object("assembly_line"),
                                                     object("crane"),
                                                     object("tug"),
                                                     object("power_room"),
                                                     object("marketing_room"),
                                                     object("bank_instant"),
                                                     object("bank_boost"),
                                                     object("engine_shop"),
                                                     object("airframe_plant"),
                                                     object("final_assembly")});
    _loadingBackground = Load("screens/loading_background.svg", LoadingBackgroundUnits);
    _visitorWarning = &Load("emotions/warning.svg", {IconUnits, IconUnits});
    _hands = {&Load("pointers/hand_up.svg", {HandUnits, HandUnits}),
              &Load("pointers/hand_press.svg", {HandUnits, HandUnits})};
    _ring = &Load("pointers/ring.svg", {RingUnits, RingUnits});
    _arrow = &Load("pointers/arrow.svg", {IconUnits, IconUnits});
}

const Sprite& InterfaceArt::Load(const std::string& file, glm::vec2 size) {
    const auto path = _folder / file;
    const glm::ivec2 pixels = glm::max(glm::ivec2(size * _pixelsPerUnit + 0.5f), glm::ivec2(1));
    std::string problem;
    auto drawn = LoadSvg(path, pixels.x, pixels.y, problem);
    if (!drawn)
        throw AssetError(fmt::format("{} is missing or malformed ({}): rebuild the game.", path.string(), problem));
    auto& picture = *_pictures.emplace_back(std::make_unique<Picture>());
    picture.image = std::move(*drawn);
    picture.sprite.image = &picture.image;
    picture.sprite.size = glm::vec2(picture.image.width, picture.image.height) / _pixelsPerUnit;
    return picture.sprite;
}

const Sprite* InterfaceArt::ClientLogo(const std::string& icon) {
    static constexpr std::string_view Prefix = "contract_";
    if (auto found = _clientLogos.find(icon); found != _clientLogos.end()) return found->second;
    const std::string name = icon.starts_with(Prefix) ? icon.substr(Prefix.size()) : icon;
    const auto file = "clients/" + FileName(name) + ".svg";
    const Sprite* logo = std::filesystem::exists(_folder / file) ? &Load(file, {IconUnits, IconUnits}) : nullptr;
    return _clientLogos[icon] = logo;
}

SpritesAssets InterfaceArt::Catalogue(const SpritesAssets& theme) {
    SpritesAssets sprites = theme;

    std::vector<ValueByKey<JobType, JobIcons>> jobs;
    for (JobType job : EnumValues<JobType>()) {
        const auto file = FileName(ToString(job)) + ".svg";
        jobs.push_back(
            {job,
             {&Load("visitors/" + file, {VisitorUnits, VisitorUnits}), &Load("jobs/" + file, {IconUnits, IconUnits})}});
    }
    sprites.jobIcons = jobs;

    std::vector<ValueByKey<BossState, const Sprite*>> bosses{{BossState::None, nullptr}};
    for (BossState state : EnumValues<BossState>()) {
        if (state == BossState::None) continue;
        bosses.push_back({state, &Load("boss/" + FileName(ToString(state)) + ".svg", {VisitorUnits, VisitorUnits})});
    }
    sprites.bossSprites = bosses;
    // A visitor leaves with one of two faces for how his request went.
    std::vector<ValueByKey<EventResult, std::vector<const Sprite*>>> emotions;
    for (EventResult result : EnumValues<EventResult>()) {
        std::vector<const Sprite*> faces;
        for (int face = 1; face <= EmotionFaces; ++face) {
            faces.push_back(
                &Load(fmt::format("emotions/{}_{}.svg", FileName(ToString(result)), face), {IconUnits, IconUnits}));
        }
        emotions.push_back({result, std::move(faces)});
    }
    sprites.emotionsSprites = emotions;

    // Each kind of effect has its own badge; `Empty` grants none and shows none.
    std::vector<ValueByKey<EventEffectsTemplate, const Sprite*>> effects;
    for (EventEffectsTemplate effect : EnumValues<EventEffectsTemplate>()) {
        const Sprite* icon =
            effect == EventEffectsTemplate::Empty
                ? nullptr
                : &Load(fmt::format("effects/{}.svg", FileName(ToString(effect))), {IconUnits, IconUnits});
        effects.push_back({effect, icon});
    }
    sprites.effectsIcons = effects;

    // Contract grades run from the plain to the rare colours of the palette.
    using namespace Palette;
    sprites.gradeAssets = std::vector<ValueByKey<GradeType, GradeAssets>>{
        {GradeType::D, {Inactive}}, {GradeType::C, {Dollar}}, {GradeType::B, {Navigation}},
        {GradeType::A, {Ad}},       {GradeType::S, {Gold}},
    };
    return sprites;
}
