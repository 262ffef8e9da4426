#pragma once

#include <memory>

#include "app/game_driver.h"
#include "engine/render/draw_list.h"
#include "factory/city/city_live_simulation_controller.h"

/// The busiest picture the game shows, for the benchmarks: the real game booted headless on the Engine Shop
/// with every line, loader, truck and room bought and raised to level 500, every manager hired, the town's
/// 50 cars and 50 citizens about, and the conveyors popup open over the main screen.
///
/// The running game does not bring the town's life yet, so the fixture adds it the way its own tests build
/// it: the city's live simulation over the scene's lanes and pavements, with the kit's cars and people.
class BusiestScene {
public:
    BusiestScene();
    ~BusiestScene();
    BusiestScene(const BusiestScene&) = delete;
    BusiestScene& operator=(const BusiestScene&) = delete;

    GameDriver& Game() { return _game; }
    App& GetApp() { return _game.GetApp(); }
    Node& Scene();
    /// One fixed step of the whole game, with no input.
    void Step() { GetApp().Step(); }
    /// The frame the window would draw now.
    void BuildFrame(DrawList& frame) { GetApp().BuildFrame(frame); }

    /// The live city's counts, to show it is full.
    std::size_t Cars() const { return _city->LightCarCount(); }
    std::size_t Citizens() const { return _city->CitizenCount(); }

    static constexpr glm::ivec2 Picture{540, 1170};
    /// The benchmarks' game: a new one in a temporary folder at the game's picture size, on the assets of the
    /// build, which the game would look for beside its binary.
    static ProgramOptions Options();

private:
    void BuyEverything();
    void FillTheCity();
    void OpenPopup();

    GameDriver _game;
    std::unique_ptr<LightCarsFactory> _cars;
    std::unique_ptr<CitizensFactory> _citizens;
    std::unique_ptr<CityLiveSimulationController> _city;
};
