#include "ui/screens/tutorial_overlay/tutorial_overlay_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"
#include "ui/framework/theme/palette.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_view.h"

namespace {
constexpr float BossHeight = 420;
constexpr float MessageWidth = 640;
constexpr int DefaultOrder = 200;
}  // namespace

void BuildTutorialOverlay(Node& root, const Theme& theme) {
    auto& canvas = root.Add<Canvas>();
    canvas.Fill();
    canvas.sortOrder = DefaultOrder;
    auto& background = root.AddChild("background").Add<ImageWidget>();
    background.Fill();
    background.color = Palette::Backdrop;
    // Only dims: the steps that ask for a tap on the factory need the taps to reach it, and the tutorial gates
    // which objects answer.
    background.catchesTouches = false;
    auto& group = background.GetNode().Add<VisibilityGroup>();

    // The boss beside his speech bubble; the bubble is the next button of steps the player ends.
    auto& content = background.GetNode().AddChild("bossContent").Add<Row>();
    content.Fit(true, true);
    content.spacing = 0;
    content.crossAlign = Align::Start;
    auto& boss = content.GetNode().AddChild("bossImage").Add<ImageWidget>();
    boss.size = {BossHeight * 0.8f, BossHeight};
    Column& bubble = theme.Card(content.GetNode(), "messageBox");
    bubble.size.x = MessageWidth;
    bubble.Fit(false, true);
    auto& next = bubble.GetNode().AddChild("nextButton").Add<Button>();
    next.ignoreLayout = true;  // behind the message, taking every tap on the bubble
    next.Fill();
    auto& message = theme.Label(bubble.GetNode(), "messageText", "", TextSize::Body, theme.Dark());
    message.Fit(false, true);
    message.EditStyle().wrap = true;
    auto& continueText = theme.Label(bubble.GetNode(), "continueText", theme.Text("TutorialContinue"), TextSize::Small,
                                     TextMaterialType::Blue);

    Button& skip = theme.IconButton(background.GetNode(), "skipButton", ButtonLook::Navigation, theme.Icons().skip,
                                    {220, 150}, "TutorialSkip");
    skip.ignoreLayout = true;
    skip.Anchor({1, 1}, {1, 1}, {-24, -250});  // under the counters, which stay readable during a lesson

    root.Add<TutorialOverlayView>(TutorialOverlayView::Widgets{
        .tutorialCanvas = canvas,
        .backgroundCanvasGroup = group,
        .bossContent = content,
        .bossImage = boss,
        .messageText = message,
        .continueText = continueText.GetNode(),
        .messageBox = bubble.GetNode(),
        .nextButton = next,
        .nextButtonGameObject = continueText.GetNode(),
        .skipButton = skip,
        .skipObject = skip.GetNode(),
    });
    root.Add<TutorialOverlayPresenter>();
}
