#pragma once

// What the interface tests share: the game's font, an engine with a screen, and quick ways to make widgets.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visibility_group.h"

inline std::string AssetPath(const std::string& relative) {
    const char* assets = std::getenv("RIVETWING_ASSETS");
    return std::string(assets ? assets : "assets") + "/" + relative;
}

inline Font& TestFont() {
    static std::unique_ptr<Font> font = Font::Load(AssetPath("fonts/Dosis-ExtraBold.otf"));
    return *font;
}

/// An engine showing one full-screen canvas on a window of the given size.
struct UiFixture {
    Engine engine{{}};
    Canvas* canvas = nullptr;

    explicit UiFixture(glm::ivec2 screen = {540, 1170}) {
        engine.SetScreenSize(screen);
        canvas = &engine.Root().AddChild("Canvas").Add<Canvas>();
        canvas->Fill();
    }

    template <class T>
    T& Add(Node& parent, const std::string& name, glm::vec2 size = {100, 100}) {
        auto& widget = parent.AddChild(name).Add<T>();
        widget.size = size;
        return widget;
    }
    Node& Root() { return canvas->GetNode(); }
    /// The middle of a widget on the screen, in pixels.
    static glm::vec2 Middle(const Widget& widget) { return widget.ScreenRect().Center(); }
    void Tap(glm::vec2 pixel) {
        engine.Ui().Press(0, pixel);
        engine.Ui().Release(0, pixel);
    }
};
