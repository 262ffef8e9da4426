#pragma once

#include <memory>

#include "app/app.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/window.h"

/// Runs the game in its window: fixed steps of 1/60 s, as many a drawn frame as real time asks for, and none
/// while the game has no focus, when it waits on the window's events instead.
class GameLoop {
public:
    /// A slow frame runs at most this many steps; the game then falls behind real time rather than freeze.
    static constexpr int MaxStepsPerFrame = 8;
    /// How long the loop sleeps between looks at the window while the game is in the background.
    static constexpr int BackgroundWaitMilliseconds = 250;

    /// Throws `WindowError` when the renderer cannot be made on the window's context.
    GameLoop(App& app, Window& window);

    /// Until the game quits.
    void Run();

private:
    void Draw();

    App& _app;
    Window& _window;
    std::unique_ptr<GlRenderer> _renderer;
    DrawList _frame;  // kept, so that its buffers are reused frame after frame
};
