#include "autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/game_driver.h"
#include "autoplay_pacing.h"
#include "autoplay_policy.h"
#include "engine/render/camera.h"
#include "engine/ui/visibility_group.h"
#include "factory/loaders/loader_presenter.h"
#include "factory/parking/truck.h"
#include "locations/common/location_data.h"
#include "progression/common/production_objects.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"

namespace {

// How often the player looks at the factory; between looks the game runs.
constexpr double LookSeconds = 0.5;
// Seconds a screen takes to open or close before the player taps into it.
constexpr double ScreenSeconds = 0.5;

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

std::vector<ObjectId> ChainIds() {
    std::vector<ObjectId> ids;
    for (auto id : EnumValues<ConveyorId>()) ids.emplace_back(id);
    for (auto id : EnumValues<LoaderId>()) ids.emplace_back(id);
    for (auto id : EnumValues<TruckId>()) ids.emplace_back(id);
    return ids;
}

/// The reference player at the running game: its eyes read what the screens and the scene show, its hands
/// touch the interface's named targets and the world where an object shows, and its mind is `Decide`.
class RealPlayer {
public:
    RealPlayer(GameDriver& game, Pacing& pacing, PlayerKind kind)
        : _game(game),
          _kind(kind),
          _data(game.GetApp().Project().Location()),
          _pacing(pacing),
          _start(game.GetEngine().WallClock()) {}

    double Played() const { return _game.GetEngine().WallClock() - _start; }
    double Dollars() const { return _data.wallet.DollarsBalance().Value().ToDouble(); }

    SeenFactory See() const;
    /// Goes on with the tutorial's messages, and claims what popped up: the new-level screen, the welcome back.
    void Answer();
    /// While a lesson dims the screen, touches where its hand points and answers true: the player follows the
    /// hand, and does nothing else until the lesson is over.
    bool FollowLesson();
    /// Whether a lesson dims the screen.
    bool InLesson() const;
    /// Taps every bought object without a manager, as a player working the line by hand.
    void Work(const SeenFactory& seen);
    /// Carries a decision out through touches; answers what in the interface stands in the way.
    std::optional<std::string> Carry(const Intent& intent);
    /// Prints what changed since the last look: objects bought, managers, stages, levels, locations.
    void Notice();

private:
    ProductionObjects Objects() const;
    OwnedObjects Owned() const;
    Node* Scene() const;
    /// Touches the picture where a node of the scene shows, a metre above its foot; answers why it cannot.
    std::optional<std::string> TouchWorld(const std::string& path);
    bool TapTarget(const std::string& path);
    /// Closes the screens over the factory.
    void Close();
    std::string OpenScreens();

    GameDriver& _game;
    PlayerKind _kind;
    LocationData& _data;
    Pacing& _pacing;
    double _start;
    OwnedObjects _seen;  // as of the last look, to tell what changed
    int _playerLevel = 0;
    GameLevelId _location = GameLevelId::Level1;
};

ProductionObjects RealPlayer::Objects() const {
    return {_data.conveyors, _data.loaders, _data.trucks, _data.rooms};
}

OwnedObjects RealPlayer::Owned() const {
    const GameLevelId level = _data.levels.CurrentGameLevel();
    OwnedObjects owned;
    for (const auto& id : ChainIds()) {
        const auto& proxy = Objects().Get(level, id);
        owned[id] = {proxy.Level().Value(), proxy.HasManager()};
    }
    for (auto room : {RoomId::PowerRoom, RoomId::Marketing})
        owned[room] = {_data.rooms.GetRoomLevel(level, room), false};
    return owned;
}

SeenFactory RealPlayer::See() const {
    const auto& balances = _data.balances;
    const GameLevelId location = _data.levels.CurrentGameLevel();
    const OwnedObjects owned = Owned();
    SeenFactory seen;
    seen.played = Played();
    seen.dollars = Dollars();
    seen.freeEnergy = _data.energy.GetEnergyData(location).Value().Free().ToDouble();
    seen.location = location;
    const auto chain = EstimateChain(balances, location, owned);
    seen.income = chain.Income();
    seen.incomeWith = [&balances, location, owned](const std::vector<ObjectId>& stepped) {
        OwnedObjects after = owned;
        for (const auto& id : stepped) ++after[id].level;
        return EstimateChain(balances, location, after).Income();
    };
    const int playerLevel = _game.GetApp().Project().Data().State().playerLevelData.Level;
    if (location != GameLevelId::Level3) {
        const auto next = static_cast<GameLevelId>(static_cast<int>(location) + 1);
        // The player level opens the next location (and marks it unlocked) before the player buys it.
        if (playerLevel >= balances.GetRequiredPlayerLevelForLevel(next)) {
            for (const auto& row : balances.PriceForLevel)
                if (row.key == next) seen.nextLocationPrice = row.value.ToDouble();
            seen.nextLocationStart = (balances.GetConveyorBalance(next, ConveyorId::Conveyor1).PurchasePrice +
                                      balances.GetLoaderBalance(next, LoaderId::Loader1).PurchasePrice +
                                      balances.GetTruckBalance(next, TruckId::Truck1).PurchasePrice)
                                         .ToDouble();
        }
    }
    for (const auto& [id, object] : owned)
        seen.objects.push_back(SeeCard(balances, location, id, owned, Objects().Get(location, id).IsUnlocked(), chain));
    return seen;
}

Node* RealPlayer::Scene() const {
    Node* root = _game.GetApp().Project().Scenes().SceneRoot();
    return root ? root->Find(ToString(_data.levels.CurrentGameLevel())) : nullptr;
}

std::optional<std::string> RealPlayer::TouchWorld(const std::string& path) {
    Node* scene = Scene();
    Node* node = scene ? scene->Find(path) : nullptr;
    auto* camera = scene ? scene->GetInChildren<Camera>() : nullptr;
    if (!node || !camera) return fmt::format("the scene has no {} to touch", path);
    const glm::vec2 size = _game.PictureSize();
    const glm::vec2 middle = size * 0.5f;
    // Off screen, or at its edge, the player drags the factory towards the middle until it shows.
    for (int drag = 0;; ++drag) {
        const ScreenPoint shown = camera->WorldToScreen(node->WorldPosition() + glm::vec3(0, 1, 0));
        const glm::vec2 at{shown.position.x, size.y - shown.position.y};
        const glm::vec2 off = at - middle;
        // Clear of the counters at the top and the buttons at the bottom.
        const bool inside = std::abs(off.x) < size.x * 0.4f && at.y > size.y * 0.15f && at.y < size.y * 0.85f;
        if (shown.visible && inside) {
            _game.Touch(at);
            return std::nullopt;
        }
        if (drag == 8) {
            return fmt::format("{} is not on screen (at {:.0f}, {:.0f}{})", path, at.x, at.y,
                               shown.visible ? "" : ", outside the view");
        }
        const glm::vec2 step = glm::clamp(-off, -size * 0.3f, size * 0.3f);
        _game.Drag(middle, middle + step, 0.3);
        _game.Wait(ScreenSeconds);
    }
}

bool RealPlayer::TapTarget(const std::string& path) {
    try {
        _game.Tap(path);
        return true;
    } catch (const DriverError&) {
        return false;
    }
}

std::string RealPlayer::OpenScreens() {
    std::string names;
    for (auto screen : _game.Screens()) names += (names.empty() ? "" : ", ") + std::string(ToString(screen));
    return names;
}

void RealPlayer::Answer() {
    for (int closed = 0; closed < 5; ++closed) {
        if (_kind == PlayerKind::Skipper && TapTarget("TutorialOverlay/skipButton")) {
            _pacing.Changed(Played(), "skipped a tutorial");
            _game.Wait(ScreenSeconds);
            continue;
        }
        if (!TapTarget("TutorialOverlay/nextButton") && !TapTarget("NewLevelScreen/simpleClaimButton") &&
            !TapTarget("WelcomeBackPopup/softButton"))
            return;
        _game.Wait(ScreenSeconds);
    }
}

bool RealPlayer::InLesson() const {
    const Node* dim = _game.GetEngine().Root().Find("Interface/TutorialOverlay/background");
    const auto* shown = dim ? dim->Get<VisibilityGroup>() : nullptr;
    return shown && shown->interactable;
}

bool RealPlayer::FollowLesson() {
    if (!InLesson()) return false;
    Node& root = _game.GetEngine().Root();
    std::vector<HandPointerView*> hands;
    root.GetAllInChildren(hands);
    for (const HandPointerView* hand : hands) {
        if (hand->IsInPool() || !hand->GetNode().IsActive()) continue;
        const glm::vec2 tip = hand->Fingertip();
        _game.Touch({tip.x, static_cast<float>(_game.PictureSize().y) - tip.y});
        break;
    }
    return true;
}

void RealPlayer::Work(const SeenFactory& seen) {
    for (const auto& object : seen.objects) {
        if (object.link == Link::Rooms || object.level == 0 || object.hasManager) continue;
        const std::string name(ToString(object.id));
        // As a player sees it: a forklift standing idle, a truck parked with cargo; a line takes taps always.
        Node* scene = Scene();
        Node* vehicle = scene ? scene->Find(name + "/Vehicle") : nullptr;
        if (object.link == Link::Loaders) {
            const auto* loader = vehicle ? vehicle->Get<LoaderPresenter>() : nullptr;
            if (!loader || loader->WorkState != LoaderWorkState::Idle) continue;
        }
        if (object.link == Link::Trucks) {
            const auto* truck = vehicle ? vehicle->Get<FactoryTrucksPresenter>() : nullptr;
            if (!truck || !truck->IsOnIdlePosition() || truck->CollectedResources().IsZero()) continue;
        }
        (void)TouchWorld(name + (object.link == Link::Conveyors ? "/TapArea" : "/Vehicle"));
    }
}

std::optional<std::string> RealPlayer::Carry(const Intent& intent) {
    const std::string name(ToString(intent.id));
    // A screen that popped up since the last look (a new level's, as its coins land) is answered first;
    // the decision waits for the next look.
    Answer();
    if (intent.kind != Intent::Kind::Wait && _game.Screens().size() > 1) {
        Close();
        return std::nullopt;
    }
    switch (intent.kind) {
        case Intent::Kind::Wait: return std::nullopt;
        case Intent::Kind::Hire:
            if (auto problem = TouchWorld(name + "/Manager")) return problem;
            _game.Wait(ScreenSeconds);
            if (!TapTarget("ManagerPopup/softButton"))
                return fmt::format("a touch on the manager's seat of {} opens no manager popup", name);
            break;
        case Intent::Kind::Buy: {
            const std::string room(ToString(RoomOf(intent.id)));
            if (auto problem = TouchWorld(room)) return problem;
            _game.Wait(ScreenSeconds);
            if (InLesson()) return std::nullopt;  // the room began a lesson, which the player follows first
            // An object's card is named after it; a room's popup is the card, on top.
            const bool isRoom = LinkOf(intent.id) == Link::Rooms;
            const std::string button = isRoom ? std::string("softButton") : name + "/softButton";
            // A card further down the list shows once the player scrolls the list up, one further up once it
            // scrolls back down.
            const glm::vec2 size = _game.PictureSize();
            for (int scrolled = 0; scrolled < 9 && !TapTarget(button); ++scrolled) {
                const float from = scrolled < 3 ? 0.75f : 0.45f;
                _game.Drag({size.x / 2, size.y * from}, {size.x / 2, size.y * (1.2f - from)}, 0.3);
                _game.Wait(ScreenSeconds);
            }
            if (!TapTarget(button)) {
                return fmt::format("a touch on the {} room opens no screen with the card of {} (open: {})", room, name,
                                   OpenScreens());
            }
            break;
        }
        case Intent::Kind::MoveOn:
            if (!TapTarget("MainScreen/locationsButton")) return "the main screen has no locations button";
            _game.Wait(ScreenSeconds);
            if (!TapTarget(fmt::format("{}/softButton", ToString(static_cast<GameLevelId>(
                                                            static_cast<int>(_data.levels.CurrentGameLevel()) + 1)))))
                return "the locations button opens no screen that buys the next location";
            break;
    }
    _game.Wait(ScreenSeconds);
    Close();
    return std::nullopt;
}

void RealPlayer::Close() {
    // Back to the factory: whatever opened closes the way a player closes it.
    for (int closed = 0; closed < 3 && _game.Screens().size() > 1; ++closed) {
        if (!TapTarget("closeButton")) break;
        _game.Wait(ScreenSeconds);
    }
}

void RealPlayer::Notice() {
    const auto owned = Owned();
    const GameLevelId location = _data.levels.CurrentGameLevel();
    const std::string where(ToString(location));
    if (location != _location) {
        _pacing.Changed(Played(), fmt::format("location {} -> {}", ToString(_location), where));
        _pacing.LocationReached(Played(), location);
        _location = location;
        _seen.clear();
    }
    for (const auto& [id, object] : owned) {
        const auto before = _seen.contains(id) ? _seen.at(id) : OwnedObject{};
        if (object.level > before.level) _pacing.Bought(Played());
        if (before.level == 0 && object.level > 0) _pacing.Changed(Played(), fmt::format("{} {} bought", where, id));
        if (object.manager && !before.manager) _pacing.Changed(Played(), fmt::format("{} {} manager", where, id));
        const auto& balances = _data.balances;
        if (before.level > 0 &&
            balances.GetDataMilestonesByLevel(object.level) != balances.GetDataMilestonesByLevel(before.level))
            _pacing.Changed(Played(), fmt::format("{} {} stage {}", where, id, object.level));
    }
    _seen = owned;
    if (_data.tutorial.IsTutorialFinished(TutorialScenarioId::FirstTutorial) &&
        _data.tutorial.IsTutorialFinished(TutorialScenarioId::AfterFirstTutorialTutorial))
        _pacing.TutorialsDone(Played());
    const int level = _game.GetApp().Project().Data().State().playerLevelData.Level;
    if (_playerLevel != 0 && level > _playerLevel) _pacing.Changed(Played(), fmt::format("player level {}", level));
    _playerLevel = level;
}

/// What the running Engine Shop's first loader and first truck take for a round, in seconds (zero where
/// none was seen): the loader from one unload to the next, the truck from pulling out of its bay to being
/// back in it.
struct Rounds {
    double loader = 0;
    double truckTrip = 0;
};

/// Lets `seconds` of the game pass, timing the rounds.
Rounds TimeRounds(GameDriver& game, double seconds) {
    constexpr double Slice = 0.1;
    Node* root = game.GetApp().Project().Scenes().SceneRoot();
    Node* scene = root ? root->Find(ToString(GameLevelId::Level1)) : nullptr;
    auto vehicle = [scene](auto id) { return scene ? scene->Find(fmt::format("{}/Vehicle", ToString(id))) : nullptr; };
    const auto* loader = vehicle(LoaderId::Loader1) ? vehicle(LoaderId::Loader1)->Get<LoaderPresenter>() : nullptr;
    const auto* truck = vehicle(TruckId::Truck1) ? vehicle(TruckId::Truck1)->Get<FactoryTrucksPresenter>() : nullptr;
    double firstUnload = -1, lastUnload = -1, away = 0, left = -1;
    int unloads = 0, trips = 0;
    for (double now = 0; now < seconds; now += Slice) {
        const bool unloading = loader && loader->WorkState == LoaderWorkState::Unloading;
        const bool home = truck && truck->IsOnIdlePosition();
        game.Wait(Slice);
        if (loader && !unloading && loader->WorkState == LoaderWorkState::Unloading) {
            if (firstUnload < 0) firstUnload = now;
            lastUnload = now;
            ++unloads;
        }
        if (truck && home && !truck->IsOnIdlePosition()) left = now;
        if (truck && !home && truck->IsOnIdlePosition() && left >= 0) {
            away += now - left;
            ++trips;
        }
    }
    return {unloads > 1 ? (lastUnload - firstUnload) / (unloads - 1) : 0, trips > 0 ? away / trips : 0};
}

}  // namespace

std::string Autoplay(GameDriver& game, double seconds, std::FILE* chart, PlayerKind kind) {
    const auto started = std::chrono::steady_clock::now();
    Pacing pacing(stdout, chart);
    RealPlayer player(game, pacing, kind);
    auto& wallet = game.GetApp().Project().Wallet();
    // A truck's departure pays: the first rise of the dollars is the first delivery.
    double dollars = player.Dollars();
    auto paid = wallet.IncomeReceived().Subscribe([&](CurrencyType currency, const BigAmount&, EarnSource) {
        if (currency == CurrencyType::Dollars) pacing.FirstDelivery(player.Played());
    });
    // What the interface cannot do yet: told once, and the player goes on working by hand.
    std::vector<std::string> blocked;
    while (player.Played() < seconds) {
        player.Answer();
        player.Notice();
        if (!player.FollowLesson()) {
            const SeenFactory seen = player.See();
            player.Work(seen);
            const Intent intent = DecideAs(kind, seen);
            if (auto problem = player.Carry(intent); problem && std::ranges::find(blocked, *problem) == blocked.end()) {
                std::printf("%9s  cannot: %s\n", Clock(player.Played()).c_str(), problem->c_str());
                blocked.push_back(*problem);
            }
        }
        game.Wait(LookSeconds);
        pacing.Income(player.Played(), (player.Dollars() - dollars) / LookSeconds);
        dollars = player.Dollars();
    }
    pacing.PrintTable(player.Played());
    const SeenFactory seen = player.See();
    std::string levels;
    for (const auto& object : seen.objects)
        levels += fmt::format(" {} {}{}", object.id, object.level, object.hasManager ? "" : " (by hand)");
    std::printf("%s:%s; %.4g dollars\n", std::string(ToString(seen.location)).c_str(), levels.c_str(), seen.dollars);
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("played %s of the game in %.1f s\n", Clock(player.Played()).c_str(), wall);
    auto problems = pacing.Problems(player.Played());
    for (const auto& problem : blocked) problems.push_back("the interface does not let the player on: " + problem);
    return Joined(problems);
}

std::string AutoplayCheck(GameDriver& game, const std::string& levels) {
    // "C1,C2 L1 T1,T2": the levels of the conveyors, loaders and trucks, in order.
    std::istringstream words(levels);
    std::vector<std::vector<int>> kinds;
    for (std::string word; words >> word;) {
        std::vector<int> list;
        std::istringstream numbers(word);
        for (std::string number; std::getline(numbers, number, ',');) list.push_back(std::atoi(number.c_str()));
        kinds.push_back(list);
    }
    auto valid = [](const std::vector<int>& list, std::size_t most) {
        return !list.empty() && list.size() <= most &&
               std::ranges::all_of(list, [](int l) { return l >= 1 && l <= 500; });
    };
    if (kinds.size() != 3 || !valid(kinds[0], 5) || !valid(kinds[1], 2) || !valid(kinds[2], 3))
        return "autoplay-check wants the levels of conveyors, loaders and trucks: autoplay-check 10,5 8 9,2";

    LocationData& data = game.GetApp().Project().Location();
    constexpr auto location = GameLevelId::Level1;
    OwnedObjects owned;
    auto raise = [&](GameFlowObjectDataProxy& proxy, const ObjectId& id, int level) {
        if (proxy.Level().Value() > 0) return false;
        proxy.UpgradeLevel(level);
        proxy.PurchaseManager();
        owned[id] = {level, true};
        return true;
    };
    bool fresh = true;
    for (std::size_t i = 0; i < kinds[0].size(); ++i) {
        const auto id = static_cast<ConveyorId>(i);
        fresh = raise(data.conveyors.GetObjectDataProxy(location, id), id, kinds[0][i]) && fresh;
    }
    for (std::size_t i = 0; i < kinds[1].size(); ++i) {
        const auto id = static_cast<LoaderId>(i);
        fresh = raise(data.loaders.GetObjectDataProxy(location, id), id, kinds[1][i]) && fresh;
    }
    for (std::size_t i = 0; i < kinds[2].size(); ++i) {
        const auto id = static_cast<TruckId>(i);
        fresh = raise(data.trucks.GetObjectDataProxy(location, id), id, kinds[2][i]) && fresh;
    }
    if (!fresh) return "autoplay-check wants a new game: its objects were bought already";

    game.Wait(60);  // the chain settles into its pace
    const double before = data.wallet.DollarsBalance().Value().ToDouble();
    constexpr double Seconds = 180;
    const Rounds rounds = TimeRounds(game, Seconds);
    const double measured = (data.wallet.DollarsBalance().Value().ToDouble() - before) / Seconds;
    const auto& balances = data.balances;
    const double reputation =
        balances.reputationBonusesBalances.GetReputationBonuses(data.reputation.ReputationLevel().Value())
            .IncomeMultiplier;
    const auto estimate = EstimateChain(balances, location, owned);
    const double modelled = estimate.Income() * reputation;
    std::printf("%s: the game earns %.4g a second, the model %.4g (%+.0f%%; links %.4g, %.4g, %.4g)\n", levels.c_str(),
                measured, modelled, 100 * (modelled / measured - 1), estimate.conveyors, estimate.loaders,
                estimate.trucks);
    std::printf(
        "the first loader's round takes %.1f s, the model %.1f s; the first truck's drive %.1f s, the model "
        "%.1f s\n",
        rounds.loader, LoaderRoundSeconds(balances, location, kinds[1][0]), rounds.truckTrip, TruckTripSeconds);
    // The model is good enough to tune with while it stays within a third of the factory.
    if (measured <= 0 || std::abs(modelled / measured - 1) > 1.0 / 3)
        return fmt::format("the quick model is off the running factory by more than a third");
    return {};
}
