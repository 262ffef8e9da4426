#include <cstdio>
#include <exception>

#include "app/app.h"
#include "app/game_loop.h"

int main(int argc, char** argv) {
    try {
        auto parsed = ParseProgramOptions(argc, argv, false);
        if (auto* exit = std::get_if<OptionsExit>(&parsed)) return Report(*exit);
        const auto& options = std::get<ProgramOptions>(parsed);
        Window::RequireDisplay();
        App app(options, App::Mode::Window);
        Window window({.width = options.width, .height = options.height});
        window.SetIcon(app.Icon());
        GameLoop(app, window).Run();
        return 0;
    } catch (const std::exception& error) {
        // A WindowError or a StartError says what to do; anything else still ends with a message, not an abort.
        std::fprintf(stderr, "rivetwing: %s\n", error.what());
    }
    return 1;
}
