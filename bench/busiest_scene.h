#pragma once

#include "app/game_driver.h"
#include "engine/render/draw_list.h"

/// The busiest picture the game shows, for the benchmarks: the real game booted headless on the Engine Shop
/// with every line, loader, truck and room bought and raised to level 500, every manager hired, the conveyors
/// popup open over the main screen, and the game run on until its town is full: its 50 citizens about and as
/// many cars on its streets as their spacing lets drive.
class BusiestScene {
public:
    BusiestScene();
    BusiestScene(const BusiestScene&) = delete;
    BusiestScene& operator=(const BusiestScene&) = delete;

    GameDriver& Game() { return _game; }
    App& GetApp() { return _game.GetApp(); }
    Node& Scene();
    /// One fixed step of the whole game, with no input.
    void Step() { GetApp().Step(); }
    /// The frame the window would draw now.
    void BuildFrame(DrawList& frame) { GetApp().BuildFrame(frame); }

    /// The town's counts, to show it is full.
    std::size_t Cars() { return ActiveChildren("City/Traffic"); }
    std::size_t Citizens() { return ActiveChildren("City/Townspeople"); }

    static constexpr glm::ivec2 Picture{540, 1170};
    /// The benchmarks' game: a new one in a temporary folder at the game's picture size, on the assets of the
    /// build, which the game would look for beside its binary.
    static ProgramOptions Options();

private:
    void BuyEverything();
    void OpenPopup();
    std::size_t ActiveChildren(const char* path);

    GameDriver _game;
};
