// Strips of frames from the running game, each a row of moments of one thing at work, seen close: a product
// on its line, a forklift at its round, a truck leaving and reversing in, a purchase.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "app/game_driver.h"
#include "platform/assets/image_files.h"
#include "sheets.h"

namespace {

constexpr glm::ivec2 GamePixels{540, 1170};
constexpr int FramePixels = 320;  // square frames cut from the middle of the picture
constexpr int StripFrames = 8;
constexpr std::int64_t Now = 1798500000;

Node* Named(Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = Named(*child, name)) return found;
    }
    return nullptr;
}

Camera* FindCamera(Node& node) {
    if (auto* camera = node.Get<Camera>()) return camera;
    for (const auto& child : node.Children()) {
        if (Camera* found = FindCamera(*child)) return found;
    }
    return nullptr;
}

/// A save of the Engine Shop well along, made from a new game's state: four lines at each of their stages, both
/// forklifts and both trucks bought, and the fifth line for sale.
void PrepareSave(const std::filesystem::path& folder) {
    std::string state;
    {
        GameDriver fresh({.dataDir = folder, .now = Now});
        state = fresh.State();
        fresh.Quit();
    }
    auto json = nlohmann::json::parse(state);
    auto& conveyors = json["conveyors"][0]["value"];
    const int lineLevels[] = {280, 140, 60, 12};
    for (int i = 0; i < 4; ++i) {
        conveyors[i]["isUnlocked"] = true;
        conveyors[i]["level"] = lineLevels[i];
    }
    for (auto& loader : json["loaders"][0]["value"]) loader["isUnlocked"] = true, loader["level"] = 150;
    for (int i = 0; i < 2; ++i)
        json["trucks"][0]["value"][i]["isUnlocked"] = true, json["trucks"][0]["value"][i]["level"] = 110 * (i + 1);
    for (auto& room : json["rooms"][0]["value"]) room["isUnlocked"] = true, room["level"] = 120;
    json["dollars"] = {{"coefficient", 48.6}, {"magnitude", 2}};
    std::ofstream(folder / "save.json") << nlohmann::json{{(folder / "bvx_data").string(), json}}.dump();
}

/// The game, seen through a close camera of its own that follows one thing.
class CloseUp {
public:
    CloseUp(GameDriver& game, std::filesystem::path shot) : _game(game), _shot(std::move(shot)) {
        Node& root = game.GetEngine().Root();
        _camera = FindCamera(root);
        if (!_camera) throw std::runtime_error("the game has no camera");
        _view = &root.AddChild("ArtSheetsCloseUp").Add<VirtualCamera>();
        _view->priority = 1000;  // above every camera of the game
        _view->GetNode().SetLocalRotation(CameraRotation(50, 15));
        _view->followOffset = -_view->GetNode().Forward() * 80.0f;
    }

    /// Looks at `target` from `halfHeight` world units, and lets the camera settle there.
    void Follow(Node& target, float halfHeight) {
        _view->follow = Handle<Node>(target);
        _view->orthographicSize = halfHeight;
        _game.Wait(0.1);
        _camera->Snap();
    }
    /// Taps the point of the world under `target`.
    void Tap(const Node& target) {
        const glm::vec2 at = _camera->WorldToScreen(target.WorldPosition()).position;
        _game.Touch({at.x, static_cast<float>(GamePixels.y) - at.y});
    }
    /// The frame as the player sees it, shot by the game itself, cut to the middle, clear of the heads-up
    /// display and the side buttons.
    Image Frame() {
        if (auto problem = _game.Shot(_shot)) throw std::runtime_error(*problem);
        std::string problem;
        auto picture = LoadPicture(_shot, problem);
        if (!picture) throw std::runtime_error(problem);
        return Crop(*picture, (GamePixels - FramePixels) / 2, {FramePixels, FramePixels});
    }
    /// Frames taken every `seconds`.
    std::vector<Image> Frames(double seconds) {
        std::vector<Image> frames;
        for (int i = 0; i < StripFrames; ++i) {
            frames.push_back(Frame());
            _game.Wait(seconds);
        }
        return frames;
    }

private:
    GameDriver& _game;
    std::filesystem::path _shot;
    Camera* _camera = nullptr;
    VirtualCamera* _view = nullptr;
};

/// Frames while `moving` says the thing is at work, for at most `limit` seconds, thinned to a strip's
/// length evenly over what was seen.
std::vector<Image> WhileMoving(GameDriver& game, CloseUp& close, const std::function<bool()>& moving, double limit) {
    std::vector<Image> seen;
    constexpr double Step = 0.2;
    for (double t = 0; t < limit && seen.size() < 400; t += Step) {
        if (moving()) seen.push_back(close.Frame());
        game.Wait(Step);
    }
    if (seen.size() <= StripFrames) return seen;
    std::vector<Image> strip;
    strip.reserve(StripFrames);
    for (int i = 0; i < StripFrames; ++i) strip.push_back(std::move(seen[i * (seen.size() - 1) / (StripFrames - 1)]));
    return strip;
}

Node& Required(Node& root, std::string_view path) {
    Node* node = Named(root, path.substr(0, path.find('/')));
    if (node && path.find('/') != std::string_view::npos) node = node->Find(path.substr(path.find('/') + 1));
    if (!node) throw std::runtime_error(fmt::format("the Engine Shop has no {}", path));
    return *node;
}

}  // namespace

bool DrawFrameStrips(const SheetTools& tools) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("artsheets-{}", ::getpid());
    std::filesystem::create_directories(folder);
    PrepareSave(folder);
    bool saved = true;
    {
        GameDriver game({.dataDir = folder, .now = Now});
        game.Wait(2);
        CloseUp close(game, folder / "frame.png");
        Node& root = game.GetEngine().Root();
        const glm::u8vec4 between{0x24, 0x36, 0x5E, 255};

        // A product growing from shaft to cowling on the first line, which is at its last stage.
        close.Follow(Required(root, "Conveyor1/TapArea"), 12);
        saved = tools.Save(SideBySide(close.Frames(0.35), 4, between), "strip_product_built") && saved;

        // The first forklift at its round, followed.
        close.Follow(Required(root, "Loader1/Vehicle"), 9);
        saved = tools.Save(SideBySide(close.Frames(0.5), 4, between), "strip_forklift") && saved;

        // The first truck leaving its place and reversing into it, seen from the place.
        Node& place = Required(root, "Truck1");
        Node& truck = Required(root, "Truck1/Vehicle");
        close.Follow(place, 14);
        const glm::vec3 parked = truck.WorldPosition();
        glm::vec3 last = parked;
        const auto moving = [&] {
            const glm::vec3 now = truck.WorldPosition();
            const bool moved = glm::distance(now, last) > 0.01f && glm::distance(now, parked) < 14;
            last = now;
            return moved;
        };
        const auto trip = WhileMoving(game, close, moving, 120);
        if (trip.empty()) {
            fmt::print(stderr, "artsheets: the first truck did not move in 120 s of play\n");
            saved = false;
        } else {
            saved = tools.Save(SideBySide(trip, 4, between), "strip_truck") && saved;
        }

        // Buying the fifth line: the tap on its sign, and what follows.
        Node& sale = Required(root, "Conveyor5");
        close.Follow(sale, 12);
        close.Tap(Required(root, "Conveyor5/BuyMe"));
        saved = tools.Save(SideBySide(close.Frames(0.2), 4, between), "strip_purchase") && saved;
        game.Quit();
    }
    std::filesystem::remove_all(folder);
    return saved;
}
