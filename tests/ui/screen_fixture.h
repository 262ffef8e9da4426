#pragma once

// What the interface's screen tests share: the game's font, texts and icons, a theme over them, and an engine
// with a screen.

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ports/localization.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "platform/assets/image_files.h"
#include "ui/framework/theme/theme.h"

inline std::string AssetPath(const std::string& relative) {
    const char* assets = std::getenv("RIVETWING_ASSETS");
    return std::string(assets ? assets : "assets") + "/" + relative;
}

/// The English texts, and every key that was asked for, so that a test can tell a missing one.
class JsonTexts final : public Localization {
public:
    JsonTexts() {
        std::ifstream file(AssetPath("text/en.json"));
        const auto json = nlohmann::json::parse(file);
        for (const auto& [key, value] : json.items()) _texts[key] = value.get<std::string>();
    }
    const std::string* Find(std::string_view key) const override {
        const auto found = _texts.find(std::string(key));
        if (found == _texts.end()) {
            missing.emplace_back(key);
            return nullptr;
        }
        return &found->second;
    }
    mutable std::vector<std::string> missing;

private:
    std::map<std::string, std::string> _texts;
};

/// An SVG drawn at twice its size in units.
struct SvgPicture {
    Image image;
    Sprite sprite;
    SvgPicture(const std::string& path, float units) {
        std::string problem;
        const int pixels = static_cast<int>(units * 2);
        if (auto drawn = LoadSvg(path, pixels, pixels, problem)) image = std::move(*drawn);
        sprite.image = &image;
        sprite.size = {image.width / 2.0f, image.height / 2.0f};
    }
};

struct ThemeAssets {
    std::unique_ptr<Font> font = Font::Load(AssetPath("fonts/Dosis-ExtraBold.otf"));
    JsonTexts texts;
    std::map<std::string, std::unique_ptr<SvgPicture>> pictures;

    const Sprite& Picture(const std::string& path) {
        auto& picture = pictures[path];
        if (!picture) picture = std::make_unique<SvgPicture>(AssetPath("sprites/" + path + ".svg"), 128);
        return picture->sprite;
    }
    const Sprite& Icon(const std::string& name) { return Picture("icons/" + name); }
    const Sprite& Object(const std::string& name) { return Picture("objects/" + name); }
    // The game draws each stage from its model; the screens' tests show the kind's drawn picture.
    StagePictures::Kind Kind(const std::string& name) {
        const Sprite& picture = Object(name);
        return {&picture, &picture, &picture, &picture};
    }
    StagePictures stages{Kind("conveyor"),   Kind("loader"),        Kind("truck"), Kind("marketing_room"),
                         Kind("power_room"), Kind("assembly_line"), Kind("crane"), Kind("tug")};
    ThemeIcons icons{Icon("dollar"),
                     Icon("gold"),
                     Icon("video"),
                     Icon("clock"),
                     Icon("energy"),
                     Icon("star"),
                     Icon("star_gold"),
                     Icon("star_empty"),
                     Icon("settings"),
                     Icon("tasks"),
                     Icon("contracts"),
                     Icon("locations"),
                     Icon("shop"),
                     Icon("close"),
                     Icon("arrow_up"),
                     Icon("cash"),
                     Icon("plus"),
                     Icon("lock"),
                     Icon("manager"),
                     Icon("check"),
                     Icon("more"),
                     Icon("go"),
                     Icon("skip"),
                     Icon("special_offer"),
                     Icon("combo_pack"),
                     Icon("cash_grow"),
                     Icon("speed_grow"),
                     Icon("loader_capacity"),
                     Icon("loader_load_speed"),
                     Icon("truck_capacity"),
                     Icon("truck_load_speed"),
                     Icon("free_gold"),
                     Icon("free_dollar"),
                     Icon("arrow_down"),
                     stages,
                     Object("bank_instant"),
                     Object("bank_boost"),
                     Object("engine_shop"),
                     Object("airframe_plant"),
                     Object("final_assembly")};
};

/// An engine with a window of the given size, a theme, and a node for screens under it.
struct ScreenFixture {
    static ThemeAssets& Assets() {
        static ThemeAssets assets;
        return assets;
    }
    // A virtual wall clock, so that a test can let hours pass.
    Engine engine{{.virtualClockStart = 1'767'000'000}};
    Theme theme{*Assets().font, Assets().texts, Assets().icons};
    Node& screens = engine.Root().AddChild("Screens");

    explicit ScreenFixture(glm::ivec2 screen = {540, 1170}) { engine.SetScreenSize(screen); }

    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += Engine::StepSeconds) engine.Step();
    }
    void Tap(glm::vec2 pixel) {
        engine.Ui().Press(0, pixel);
        engine.Ui().Release(0, pixel);
    }
    /// A finger held down on a widget for a while, then lifted.
    void Hold(const Widget& widget, double seconds) {
        const glm::vec2 at = widget.ScreenRect().Center();
        engine.Ui().Press(0, at);
        Wait(seconds);
        engine.Ui().Release(0, at);
        engine.Step();
    }
};
