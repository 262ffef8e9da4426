/*
 * Lays out the loading screen over a full-size picture: the name and tagline at the top, the
 * loading text and progress bar at the bottom. The slider and label of the bar are handed to the
 * view, which moves them, and the presenter then drives the view.
 */
#include "ui/screens/loading/loading_screen_template.h"

#include "engine/scene/node.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/loading/loading_screen_presenter.h"
#include "ui/screens/loading/loading_screen_view.h"

void BuildLoadingScreen(Node& root, const Theme& theme, const Sprite& background) {
    theme.ScreenRoot(root, UIOrderLayer::Loading);
    auto& picture = root.AddChild("background").Add<ImageWidget>();
    // Kept as a pointer, so the sprite must outlive the screen.
    picture.sprite = &background;
    picture.Fill();
    picture.catchesTouches = true;  // nothing under the loading screen takes touches

    auto& column = root.AddChild("content").Add<Column>();
    column.Fill({60, 170, 60, 0});
    column.crossAlign = Align::Center;
    column.mainAlign = Align::End;
    column.spacing = 24;

    auto& name = theme.Label(column.GetNode(), "gameName", theme.Text("GameName"), TextSize::Huge);
    name.EditStyle().outlineWidth = 12;
    auto& tagline = theme.Label(column.GetNode(), "tagline", theme.Text("LoadingTagline"), TextSize::Body);
    tagline.EditStyle().outlineWidth = 5;

    // Takes the column's free height, which pushes the two labels above it up and the loading text
    // and bar down.
    auto& spacer = column.GetNode().AddChild("spacer").Add<Widget>();
    spacer.flexible = 1;
    spacer.size = {0, 0};

    auto& loading = theme.Label(column.GetNode(), "loadingText", theme.Text("Loading"), TextSize::Button);
    (void)loading;
    auto bar = theme.ProgressBar(column.GetNode(), "loadingProgress", {840, 72});
    bar.label.EditStyle().size = static_cast<float>(TextSize::Body);

    // Added before the presenter, whose OnAwake fetches the view from this node.
    root.Add<LoadingScreenView>(LoadingScreenView::Widgets{.loadingProgress = bar.slider, .percentText = bar.label});
    root.Add<LoadingScreenPresenter>();
}
