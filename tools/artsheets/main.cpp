// The art director's sheets: every stage of every upgradable thing, every sprite by its name, and strips of
// frames from the running game, drawn with the real renderer off screen into a folder.
#include <fmt/core.h>

#include <cstdio>
#include <string>

#include "app/installers/interface_art.h"
#include "engine/text/font.h"
#include "platform/assets/asset_files.h"
#include "platform/gl/gl_context.h"
#include "sheets.h"

int main(int argc, char** argv) {
    // A first argument with a leading dash gets the usage text, so asking for help does not create
    // a folder of that name. Wrong usage exits with 2, failures with 1.
    if (argc < 2 || argc > 3 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(stderr, "usage: artsheets FOLDER [stages|sprites|strips|locations]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Empty means that each kind of sheet is drawn.
    const std::string only = argc == 3 ? argv[2] : "";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "artsheets: cannot make the folder %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    try {
        std::string problem;
        // The context comes first because the renderer needs it, and being declared first it is
        // also destroyed after the renderer.
        auto context = HeadlessGlContext::Create(problem);
        if (!context) throw std::runtime_error("no OpenGL ES off screen: " + problem);
        auto renderer = GlRenderer::Create({.smoothing = EdgeSmoothing::Multisample}, problem);
        if (!renderer) throw std::runtime_error("the renderer cannot be made: " + problem);

        const auto assets = DefaultAssetsFolder();
        const TextTable texts = TextTable::Load(assets);
        const auto font = Font::Load((assets / "fonts" / "Dosis-ExtraBold.otf").string());
        InterfaceArt art(assets / "sprites", {1125, 2000});
        // The stage pictures are drawn before the theme takes the icons, and this needs the
        // renderer to exist already.
        art.DrawStagePictures(*renderer);
        const Theme theme(*font, texts, art.Icons());
        const SheetTools tools{*renderer, theme, folder};

        bool drawn = true;
        // The call stands to the left of `&& drawn`, so a failed group does not stop the later
        // ones from being drawn, yet the failure is remembered for the exit code.
        if (only.empty() || only == "stages") drawn = DrawStageSheets(tools) && drawn;
        if (only.empty() || only == "sprites")
            drawn = DrawSpriteSheets(tools, assets / "sprites", art.Catalogue(theme.Sprites())) && drawn;
        if (only.empty() || only == "strips") drawn = DrawFrameStrips(tools) && drawn;
        if (only.empty() || only == "locations") drawn = DrawLocationSheets(tools) && drawn;
        return drawn ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "artsheets: %s\n", failure.what());
        return 1;
    }
}
