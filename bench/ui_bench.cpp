/*
 * Times one step of the engine together with drawing its interface, on a popup list built once
 * beforehand. The cards are nested columns and rows, so the layout works through several levels,
 * and each card has five labels, 150 in all. The font is loaded before the engine is made and so
 * outlives it, which matters because the labels' styles hold a plain pointer to it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"

namespace {
std::unique_ptr<Font> LoadFont() {
    // Without the variable the path is relative, so the benchmark has to be run from the folder
    // that holds build.
    const char* assets = std::getenv("RIVETWING_ASSETS");
    return Font::Load(std::string(assets ? assets : "build/release/assets") + "/fonts/Dosis-ExtraBold.otf");
}

TextWidget& Label(Node& parent, Font& font, std::string_view text, float size) {
    auto& label = parent.AddChild("label").Add<TextWidget>();
    label.EditStyle().font = &font;
    label.EditStyle().size = size;
    label.EditStyle().outlineWidth = 5;
    label.EditStyle().shrinkToFit = true;
    label.SetText(text);
    label.Fit(true, true);
    return label;
}

/// A popup's list of 30 cards, each with a title, a bar, two stats and two buttons: about what the
/// busiest screen of the game shows.
void BuildCards(Node& root, Font& font) {
    auto& list = root.AddChild("list").Add<ScrollView>();
    list.size = {1085, 1600};
    auto& cards = list.GetNode().AddChild("cards").Add<Column>();
    cards.fitHeight = true;
    cards.crossAlign = Align::Stretch;
    cards.spacing = 24;
    for (int i = 0; i < 30; ++i) {
        auto& card = cards.GetNode().AddChild(fmt::format("Card{}", i)).Add<Column>();
        card.fitHeight = true;
        card.crossAlign = Align::Stretch;
        card.padding = glm::vec4{28};
        auto& background = card.GetNode().AddChild("background").Add<ImageWidget>();
        // Keeps the background out of the column's stacking, so it can fill the card behind the
        // content instead of taking a place above the title.
        background.ignoreLayout = true;
        background.Fill();
        Label(card.GetNode(), font, fmt::format("<b>Conveyor {}</b>", i + 1), 64);
        auto& bar = card.GetNode().AddChild("bar").Add<ImageWidget>();
        // No width of its own: the card stretches its children across.
        bar.size = {0, 56};
        bar.mode = ImageWidget::Mode::FilledHorizontal;
        bar.fillAmount = 0.7f;
        auto& stats = card.GetNode().AddChild("stats").Add<Row>();
        stats.Fit(true, true);
        Label(stats.GetNode(), font, "162 <size=75%>+14</size>", 48);
        Label(stats.GetNode(), font, "118.5% <size=75%>+0.3%</size>", 48);
        auto& buttons = card.GetNode().AddChild("buttons").Add<Row>();
        buttons.size = {0, 150};
        for (const char* text : {"x5 upgrade<br>12", "2.31K"}) {
            auto& button = buttons.GetNode().AddChild("button").Add<Button>();
            // Both buttons start from zero width and have the same share, so they split the row
            // evenly.
            button.flexible = 1;
            button.size = {0, 150};
            Label(button.GetNode(), font, text, 60).Fill();
        }
    }
}

void UiStepAndDraw(benchmark::State& state) {
    auto font = LoadFont();
    Engine engine({});
    engine.SetScreenSize({540, 1170});
    auto& canvas = engine.Root().AddChild("Canvas").Add<Canvas>();
    BuildCards(canvas.GetNode(), *font);
    DrawList list;
    for (auto _ : state) {
        engine.Step();
        // Without this each iteration would add its quads to the last one's, and the count after
        // the loop would grow with the iterations.
        list.Clear();
        engine.Ui().Draw(list);
        benchmark::DoNotOptimize(list.flatIndices.data());
    }
    // Only the last iteration's list is left here: 600 indices would be 100 quads.
    const std::size_t quads = list.flatIndices.size() / 6;  // two triangles each
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(UiStepAndDraw)->Unit(benchmark::kMicrosecond);
}  // namespace
