/*
 * Draws the interface's vector art into images at one scale, taken from the window, and hands out
 * sprites that point into them. The constructor fixes the scale, loads the fixed pictures and
 * gives each stage picture a flat drawing to start with. Portraits rendered from the factory's
 * models later replace those drawings in place, either for what a frame shows or for all that
 * remain. The catalogue adds pictures keyed by enumerators to the theme's, while client logos load
 * on demand. The free functions at the end list a catalogue's keys with their pictures and report
 * blanks and repeats.
 */
#include "app/installers/interface_art.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "art/models/conveyor.h"
#include "art/models/model.h"
#include "art/models/model_kit.h"
#include "core/named_enum.h"
#include "data/balances/event_data.h"
#include "data/state/game_enums.h"
#include "locations/level1/level1_location.h"
#include "platform/assets/asset_files.h"
#include "platform/assets/image_files.h"
#include "ui/framework/theme/palette.h"

namespace {

constexpr float IconUnits = 128;  // the icons' natural size; views draw them at any size up to it
constexpr float VisitorUnits = 256;
constexpr float StagePictureUnits = 300;  // the largest a card shows one, so that a portrait is never blurred
constexpr int EmotionFaces = 2;           // per event result, drawn at random
constexpr float HandUnits = 200;
constexpr float RingUnits = 150;
constexpr glm::vec2 LoadingBackgroundUnits{1125, 2436};  // the artwork covers the tallest phone
// Pictures are never drawn coarser than this, however small the window: a shrunk sprite stays smooth.
constexpr float MinPixelsPerUnit = 0.5f;
// Caps the drawn size on large windows: a 128-unit icon asks for at most 256 pixels a side.
constexpr float MaxPixelsPerUnit = 2;

// The tighter side decides, with 1125 by 2000 pixels as scale 1. A 1125 by 2436 picture gives
// min(1, 1.218) = 1, a 2250 by 3000 one gives min(2, 1.5) = 1.5, and a 320 by 480 one gives 0.24,
// which is raised to 0.5.
float PixelsPerUnit(glm::ivec2 picture) {
    const float scale = std::min(static_cast<float>(picture.x) / 1125.0f, static_cast<float>(picture.y) / 2000.0f);
    return std::clamp(scale, MinPixelsPerUnit, MaxPixelsPerUnit);
}

/// "TaxInspection" → "tax_inspection", as the art's files are named.
std::string FileName(std::string_view name) {
    std::string file;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            // The first letter gets no underscore, so a name never starts with one. Each later
            // capital starts a word, so a run of capitals is split: "ABTest" becomes "a_b_test".
            if (!file.empty()) file += '_';
            file += static_cast<char>(c - 'A' + 'a');
        } else {
            file += c;
        }
    }
    return file;
}

}  // namespace

// The folder and the scale are declared before the other members, so both are set when the first
// Load runs. The scale is not worked out again, so the pictures keep it when the window changes
// size.
InterfaceArt::InterfaceArt(const std::filesystem::path& sprites, glm::ivec2 picture)
    : _folder(sprites), _pixelsPerUnit(PixelsPerUnit(picture)) {
    auto icon = [&](const char* name) -> const Sprite& {
        return Load(fmt::format("icons/{}.svg", name), {IconUnits, IconUnits});
    };
    auto object = [&](const char* name) -> const Sprite& {
        return Load(fmt::format("objects/{}.svg", name), {IconUnits, IconUnits});
    };
    // Each stage has a picture of its own from the start, so that the renderer can fill it in place.
    std::size_t stagePicture = 0;
    // Loads the same file once per stage, because each stage needs an image of its own to be
    // overwritten later. The back of `_pictures` is the one that `object` has just added, so
    // nothing may be loaded between these two steps.
    auto kind = [&](const char* name) {
        StagePictures::Kind pictures{};
        for (auto& picture : pictures) {
            picture = &object(name);
            _stagePictures.at(stagePicture++) = _pictures.back().get();
        }
        return pictures;
    };
    // A braced list is evaluated from left to right, so `_stagePictures` fills kind by kind in
    // this order. The table in DrawStagePicture must list its models in the same order, or a card
    // would show another kind's portrait.
    _stages = {kind("conveyor"),   kind("loader"),        kind("truck"), kind("marketing_room"),
               kind("power_room"), kind("assembly_line"), kind("crane"), kind("tug")};
    // The values are matched to the theme's fields by position alone, so a new icon must go in at
    // its field's place. `_stages` is one of them and has to be filled before this.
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
                                                     icon("more"),
                                                     icon("go"),
                                                     icon("skip"),
                                                     icon("special_offer"),
                                                     icon("combo_pack"),
                                                     icon("cash_grow"),
                                                     icon("speed_grow"),
                                                     icon("loader_capacity"),
                                                     icon("loader_load_speed"),
                                                     icon("truck_capacity"),
                                                     icon("truck_load_speed"),
                                                     icon("free_gold"),
                                                     icon("free_dollar"),
                                                     icon("arrow_down"),
                                                     _stages,
                                                     object("bank_instant"),
                                                     object("bank_boost"),
                                                     object("engine_shop"),
                                                     object("airframe_plant"),
                                                     object("final_assembly")});
    // This copies the sprite, but the image it points to stays in `_pictures`, so the copy is good
    // for as long as this object lives.
    _loadingBackground = Load("screens/loading_background.svg", LoadingBackgroundUnits);
    _visitorWarning = &Load("emotions/warning.svg", {IconUnits, IconUnits});
    _hands = {&Load("pointers/hand_up.svg", {HandUnits, HandUnits}),
              &Load("pointers/hand_press.svg", {HandUnits, HandUnits})};
    _ring = &Load("pointers/ring.svg", {RingUnits, RingUnits});
    _arrow = &Load("pointers/arrow.svg", {IconUnits, IconUnits});
}

// Must run before the frame is rendered, since it changes images that the frame's batches already
// point to. Once no stage is left to draw, it costs a single comparison.
void InterfaceArt::DrawStagePicturesIn(const DrawList& frame, GlRenderer& renderer) {
    if (_stagesToDraw == 0) return;
    for (const FlatBatch& batch : frame.flatBatches) {
        for (std::size_t i = 0; i < _stagePictures.size(); ++i) {
            // A batch is recognised by the address of its image. That works because a portrait
            // overwrites the image inside its Picture and never moves it.
            if (!_stageDrawn[i] && batch.image == &_stagePictures[i]->image) DrawStagePicture(i, renderer);
        }
    }
}

void InterfaceArt::DrawStagePictures(GlRenderer& renderer) {
    for (std::size_t i = 0; i < _stagePictures.size(); ++i) {
        if (!_stageDrawn[i]) DrawStagePicture(i, renderer);
    }
}

// The index is kind * Stages + stage: the division finds the kind and the remainder the stage, so
// an index equal to Stages means the loader at stage 0. Callers check `_stageDrawn` first.
void InterfaceArt::DrawStagePicture(std::size_t index, GlRenderer& renderer) {
    using Stage = std::function<const Model&(int)>;
    const ModelKit& kit = Level1Rig().scene.Kit();  // the stages' models are the same in every location's kit
    // Turns a kit method that takes a stage into the common Stage form, so that methods and rooms
    // can share one table. The kit is held by reference and the table lives only during this call.
    const auto staged = [&kit](const Model& (ModelKit::*model)(int) const) -> Stage {
        return [&kit, model](int stage) -> const Model& { return (kit.*model)(stage); };
    };
    const auto room = [&kit](RoomId id) -> Stage {
        return [&kit, id](int stage) -> const Model& { return kit.Room(id, stage); };
    };
    struct Kind {
        Stage model;
        // Empty for the kinds whose model is shown in its own colours.
        std::optional<glm::vec4> livery;  // the colours of the first of its kind in its location
        const Model* product = nullptr;   // what a line makes, on its belt at the middle station
    };
    // In the order of the constructor's kinds.
    const std::array<Kind, StagePictureKinds> kinds{{
        {staged(&ModelKit::Conveyor), Rgb(0x3D7DD8), &kit.Product()},
        {staged(&ModelKit::Forklift), {}},
        {staged(&ModelKit::Truck), Rgb(0x3D7DD8)},
        {room(RoomId::Marketing), {}},
        {room(RoomId::PowerRoom), {}},
        {staged(&ModelKit::Conveyor), Rgb(0x24365E), &kit.Airliner()},  // the Final Assembly's lines
        {staged(&ModelKit::GantryCrane), {}},
        {staged(&ModelKit::Tug), {}},
    }};
    // Adding 0.5 before the cut to whole pixels rounds to the nearest: 300 units are 150 pixels at
    // scale 0.5 and 600 at scale 2. The lower bound keeps the portrait at one pixel or more.
    const glm::ivec2 pixels(glm::max(StagePictureUnits * _pixelsPerUnit, 1.0f) + 0.5f);
    const Kind& kind = kinds[index / StagePictures::Stages];
    Node studio("StagePicture");
    studio.MakeRoot();  // a tree of its own, active, outside the game's
    const Model& stage = kind.model(static_cast<int>(index % StagePictures::Stages));
    const ModelNodes model = Spawn(studio, "Model", stage);
    if (kind.livery) SetColorInTree(*model.node, "livery", *kind.livery);
    if (kind.product) {
        // The product takes the work station's place along and across the belt, but the belt's
        // height, so that it lies on the belt and not at the pivot's own height.
        const glm::vec3 station = stage.GetPart(ConveyorPart::Work).pivot;
        Spawn(*model.node, "Product", *kind.product)
            .node->SetLocalPosition({station.x, Conveyors::BeltHeight, station.z});
    }
    Picture& picture = *_stagePictures[index];
    renderer.DrawPortrait(studio, pixels, picture.image);
    // The portrait has pixels for 300 units, yet its natural size stays an icon's, so views lay it
    // out like the drawing it replaces.
    picture.sprite.size = {IconUnits, IconUnits};
    // The flag and the count change together, once per picture. A second draw of the same index
    // would lower the unsigned count too far and defeat the early return in DrawStagePicturesIn.
    _stageDrawn[index] = true;
    --_stagesToDraw;
}

const Sprite& InterfaceArt::Load(const std::string& file, glm::vec2 size) {
    const auto path = _folder / file;
    // Rounds to the nearest pixel and never asks for an empty image: 128 units at scale 0.6 are
    // 76.8, so 77 pixels.
    const glm::ivec2 pixels = glm::max(glm::ivec2(size * _pixelsPerUnit + 0.5f), glm::ivec2(1));
    std::string problem;
    auto drawn = LoadSvg(path, pixels.x, pixels.y, problem);
    if (!drawn)
        throw AssetError(fmt::format("{} is missing or malformed ({}): rebuild the game.", path.string(), problem));
    // Each Picture has its own heap block, so the references returned here survive when the vector
    // grows. The sprite's pointer is set only once the image is in its final place.
    auto& picture = *_pictures.emplace_back(std::make_unique<Picture>());
    picture.image = std::move(*drawn);
    picture.sprite.image = &picture.image;
    // The size is measured back from the pixels actually drawn, not copied from the request, so
    // that one image pixel covers one screen pixel. The 77 pixels above give 128.33 units at scale
    // 0.6.
    picture.sprite.size = glm::vec2(picture.image.width, picture.image.height) / _pixelsPerUnit;
    return picture.sprite;
}

const Sprite* InterfaceArt::ClientLogo(const std::string& icon) {
    static constexpr std::string_view Prefix = "contract_";
    if (auto found = _clientLogos.find(icon); found != _clientLogos.end()) return found->second;
    // "contract_AeroXcel" loses its prefix and leads to "clients/aero_xcel.svg"; a key without the
    // prefix is used whole.
    const std::string name = icon.starts_with(Prefix) ? icon.substr(Prefix.size()) : icon;
    const auto file = "clients/" + FileName(name) + ".svg";
    // A missing file is an ordinary answer here, so it is tested before Load, which would throw. A
    // file that exists but cannot be read as a picture still throws.
    const Sprite* logo = std::filesystem::exists(_folder / file) ? &Load(file, {IconUnits, IconUnits}) : nullptr;
    // The null answer is remembered too, under the full key, so a client without a logo costs one
    // look at the disk.
    return _clientLogos[icon] = logo;
}

// Works on a copy, so the caller's theme stays as it was. Nothing is cached here: another call
// would load every one of these pictures again and keep both sets. Each enumerator needs its file,
// so adding one without art makes this throw.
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

    // `None` gets an explicit entry without a picture and is skipped in the loop, which would
    // otherwise look for a file of that name.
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
        // Faces are numbered from 1 in the file names, so with two faces the files end in "_1" and
        // "_2".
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

namespace {

// Goes through the enumerators and not the table's entries, so that a key the table lacks is
// listed as well, with a null sprite.
template <class K>
void AddKeys(std::vector<NamedPicture>& pictures, std::string_view catalogue,
             const Catalogue<K, const Sprite*>& table) {
    for (K key : EnumValues<K>()) {
        // Enumerators below zero are left out of the list altogether.
        if (static_cast<int>(key) < 0) continue;
        const Sprite* sprite = nullptr;
        for (const auto& entry : table.Entries()) {
            // The search runs on to the end, so the last entry wins if a key appears twice.
            if (entry.key == key) sprite = entry.value;
        }
        pictures.push_back({fmt::format("{}.{}", catalogue, ToString(key)), sprite});
    }
}

}  // namespace

std::vector<NamedPicture> CataloguePictures(const SpritesAssets& sprites) {
    std::vector<NamedPicture> pictures;
    AddKeys(pictures, "Icon", sprites.icons);
    AddKeys(pictures, "Button", sprites.buttonsSprites);
    AddKeys(pictures, "Boss", sprites.bossSprites);
    AddKeys(pictures, "Effect", sprites.effectsIcons);
    for (JobType job : EnumValues<JobType>()) {
        const JobIcons* icons = nullptr;
        for (const auto& entry : sprites.jobIcons.Entries()) {
            if (entry.key == job) icons = &entry.value;
        }
        // Each job gives two names, and both are listed without a picture when the job has no
        // entry.
        pictures.push_back({fmt::format("Visitor.{}", ToString(job)), icons ? icons->person : nullptr});
        pictures.push_back({fmt::format("Job.{}", ToString(job)), icons ? icons->job : nullptr});
    }
    for (EventResult result : EnumValues<EventResult>()) {
        std::vector<const Sprite*> faces;
        for (const auto& entry : sprites.emotionsSprites.Entries()) {
            if (entry.key == result) faces = entry.value;
        }
        // A result without faces still gets one blank line, "Emotion.<result>.1", or its absence
        // would go unnoticed.
        if (faces.empty()) faces.push_back(nullptr);
        for (std::size_t face = 0; face < faces.size(); ++face)
            pictures.push_back({fmt::format("Emotion.{}.{}", ToString(result), face + 1), faces[face]});
    }
    return pictures;
}

// Blank pictures are reported first, in the order given, then the shared ones. It cannot tell a
// key that is blank by design from a forgotten one; the caller has to.
std::vector<std::string> PictureProblems(const std::vector<NamedPicture>& pictures) {
    std::vector<std::string> problems;
    std::map<std::size_t, std::vector<std::string>> byPixels;  // one file drawn twice is one picture
    for (const NamedPicture& picture : pictures) {
        const Image* image = picture.sprite ? picture.sprite->image : nullptr;
        if (!image || image->width == 0) {
            problems.push_back(fmt::format("{} has no picture", picture.name));
            continue;
        }
        // Compares contents, not addresses, because the same file loaded twice gives two separate
        // images. Only the pixels are hashed, not the name or the sprite's size.
        const std::string_view pixels(reinterpret_cast<const char*>(image->pixels.data()), image->pixels.size());
        byPixels[std::hash<std::string_view>{}(pixels)].push_back(picture.name);
    }
    // The map is sorted by hash, so the order of these messages says nothing about the keys. Names
    // within one message keep the order of the input.
    for (const auto& [pixels, names] : byPixels) {
        if (names.size() > 1) problems.push_back(fmt::format("one picture for {}", fmt::join(names, ", ")));
    }
    return problems;
}
