// Strips of frames from the running game, each a row of moments of one thing at work, seen close: a product
// on its line, a forklift at its round, a truck leaving and reversing in, a gantry crane at work, an airliner
// taking off, a visitor walking in and a purchase.
#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <map>

#include <unistd.h>

#include "app/game_driver.h"
#include "factory/city/event_character_view.h"
#include "factory/jets/jet_view.h"
#include "factory/parking/truck.h"
#include "game_saves.h"
#include "game_shot.h"

#include "sheets.h"

namespace {

constexpr glm::ivec2 GamePixels{540, 1170};
constexpr int FramePixels = 320;  // square frames cut from the middle of the picture
constexpr int StripFrames = 8;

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
        const Image picture = ShotOf(_game, _shot);
        return Crop(picture, (GamePixels - FramePixels) / 2, {FramePixels, FramePixels});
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

/// Frames every `interval` seconds from the moment `moving` first says the thing is at work, waiting at most
/// `limit` seconds for it; none when it never moves.
std::vector<Image> AfterItMoves(GameDriver& game, CloseUp& close, const std::function<bool()>& moving, double limit,
                                double interval) {
    constexpr double Poll = 0.1;
    for (int step = 0; step * Poll < limit; ++step) {
        if (moving()) return close.Frames(interval);
        game.Wait(Poll);
    }
    return {};
}

Node& Required(Node& root, std::string_view path) {
    Node* node = Named(root, path.substr(0, path.find('/')));
    if (node && path.find('/') != std::string_view::npos) node = node->Find(path.substr(path.find('/') + 1));
    if (!node) throw std::runtime_error(fmt::format("the scene has no {}", path));
    return *node;
}

template <class T>
T* FirstActive(Node& node) {
    if (!node.IsActive()) return nullptr;
    if (auto* found = node.Get<T>()) return found;
    for (const auto& child : node.Children()) {
        if (T* found = FirstActive<T>(*child)) return found;
    }
    return nullptr;
}

/// Whether `node` has moved since the last call, by more than a hundredth of a unit.
class Motion {
public:
    explicit Motion(const Node& node) : _node(node), _last(node.WorldPosition()) {}
    bool operator()() {
        const glm::vec3 now = _node.WorldPosition();
        const bool moved = glm::distance(now, _last) > 0.01f;
        _last = now;
        return moved;
    }

private:
    const Node& _node;
    glm::vec3 _last;
};

}  // namespace

bool DrawFrameStrips(const SheetTools& tools) {
    const auto work = std::filesystem::temp_directory_path() / fmt::format("artsheets-strips-{}", ::getpid());
    const auto shot = work / "frame.png";
    const glm::u8vec4 between{0x24, 0x36, 0x5E, 255};
    bool saved = true;
    auto save = [&](const std::vector<Image>& frames, const std::string& name, const char* missing) {
        if (frames.empty()) {
            fmt::print(stderr, "artsheets: {}\n", missing);
            saved = false;
            return;
        }
        saved = tools.Save(SideBySide(frames, 4, between), name) && saved;
    };
    {
        auto game = StartAt(work / "maxed", GameLevelId::Level1, Progress::Maxed);
        CloseUp close(*game, shot);
        Node& root = game->GetEngine().Root();

        // A product growing from shaft to cowling on the first line, at its last stage.
        close.Follow(Required(root, "Conveyor1/TapArea"), 8);
        save(close.Frames(0.35), "strip_product_built", "");

        // The first forklift setting off on its round: backing out, turning onto the aisle, driving.
        Node& forklift = Required(root, "Loader1/Vehicle");
        close.Follow(forklift, 7);
        save(AfterItMoves(*game, close, Motion(forklift), 40, 0.25), "strip_forklift",
             "the first forklift did not move in 40 s");

        // The first truck leaving its place and, back from town, reversing into it, seen from the place.
        Node& place = Required(root, "Truck1");
        close.Follow(place, 12);
        auto* truck = FirstActive<MilestoneTruckView>(place);
        if (!truck) throw std::runtime_error("the first truck place has no truck");
        const Node& body = truck->GetNode();
        const glm::vec3 parked = body.WorldPosition();
        save(AfterItMoves(*game, close, Motion(body), 150, 0.5), "strip_truck_leaving",
             "the first truck did not leave in 150 s");
        const auto away = [&](float distance) { return glm::distance(body.WorldPosition(), parked) > distance; };
        for (int step = 0; step < 750 && !away(14); ++step) game->Wait(0.2);  // 150 s at most
        Motion back(body);
        const auto reversing = [&] { return back() && !away(9); };
        save(AfterItMoves(*game, close, reversing, 300, 0.6), "strip_truck_returning",
             "the first truck did not come back in 300 s");
        game->Quit();
    }
    {
        auto game = StartAt(work / "half3", GameLevelId::Level3, Progress::Half);
        CloseUp close(*game, shot);
        Node& root = game->GetEngine().Root();

        // The first gantry crane picking an airliner off a line and setting it on a tug.
        Node& crane = Required(root, "Loader1/Vehicle");
        close.Follow(crane, 9);
        save(AfterItMoves(*game, close, Motion(crane), 40, 0.5), "strip_crane", "the first crane did not move in 40 s");

        // A delivered airliner rolling along the runway and climbing away, followed.
        JetView* jet = nullptr;
        for (int step = 0; step < 600 && !jet; ++step) {  // 300 s at most
            game->Wait(0.5);
            jet = FirstActive<JetView>(Required(root, "Jets"));
        }
        if (jet) {
            close.Follow(jet->GetNode(), 12);
            save(close.Frames(0.5), "strip_jet", "");
        } else {
            save({}, "strip_jet", "no airliner took off in 300 s");
        }

        // A visitor walking in from the street to the offices' door.
        // One on its way: visitors who came earlier stand at their doors.
        EventCharacterView* visitor = nullptr;
        std::map<const Node*, glm::vec3> seen;
        for (int step = 0; step < 800 && !visitor; ++step) {  // 400 s at most
            game->Wait(0.5);
            std::vector<EventCharacterView*> walkers;
            root.GetAllInChildren(walkers);
            for (auto* walker : walkers) {
                const Node& node = walker->GetNode();
                if (!walker->IsSpawned() || !node.IsActive()) continue;
                const auto last = seen.find(&node);
                if (last != seen.end() && glm::distance(last->second, node.WorldPosition()) > 0.05f) visitor = walker;
                seen[&node] = node.WorldPosition();
            }
        }
        if (visitor) {
            close.Follow(visitor->GetNode(), 6);
            save(close.Frames(1.0), "strip_visitor", "");
        } else {
            save({}, "strip_visitor", "no visitor came in 400 s");
        }
        game->Quit();
    }
    {
        // Buying the second line from its card in the lines' room, and what follows on the floor.
        auto game = StartAt(work / "new", GameLevelId::Level1, Progress::New);
        CloseUp close(*game, shot);
        Node& root = game->GetEngine().Root();
        close.Follow(Required(root, "Conveyor"), 8);
        close.Tap(Required(root, "Conveyor"));
        game->Wait(1.5);
        game->Tap("ConveyorPopup/cards/Conveyor2/hardButton");  // with gold: the line wants power to buy with dollars
        game->Wait(0.2);
        game->Tap("ConveyorPopup/closeButton");
        close.Follow(Required(root, "Level1/Conveyor2/TapArea"), 14);  // not the popup's card of that name
        save(close.Frames(0.15), "strip_purchase", "");
        game->Quit();
    }
    std::filesystem::remove_all(work);
    return saved;
}
