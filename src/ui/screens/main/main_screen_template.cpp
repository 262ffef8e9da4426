/*
 * Builds the main screen's node tree in code and attaches its view and presenter to the root. The
 * counters and title, the event badges, the side offers and the bottom bar are separate groups
 * anchored to their own edges, so each keeps its place as the screen's size changes. References to
 * the created widgets are collected on the way and handed to the view in one structure. Texts that
 * depend on data start empty and are filled through the view's setters.
 */
#include "ui/screens/main/main_screen_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/palette.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/main/main_screen_presenter.h"
#include "ui/screens/main/main_screen_view.h"
#include "ui/screens/main/rating_bar_view.h"

namespace {
constexpr float Margin = 24;
constexpr float PillHeight = 92;
// The side offers and the cheats button are placed from this height too, so they move along with
// the bar's top edge.
constexpr float BottomButtonHeight = 216;

/// A column of the counters' grid: as wide as its share of the row, its pills stretched across it.
Column& GridColumn(Node& parent, const std::string& name, float share) {
    // The share only divides the width that the row has left after its fixed children and gaps.
    auto& column = parent.AddChild(name).Add<Column>();
    column.flexible = share;
    column.fitHeight = true;
    column.crossAlign = Align::Stretch;
    column.spacing = 14;
    return column;
}

/// A pill that is also a button, with an icon on its left and a text filling the rest.
struct CounterParts {
    Button& button;
    ImageWidget& icon;
    TextWidget& text;
};
CounterParts Counter(const Theme& theme, Node& parent, const std::string& name, const Sprite& icon, float height,
                     TextSize size) {
    auto& button = parent.AddChild(name).Add<Button>();
    // The width is zero because the column stretches its children; only the height counts.
    button.size = {0, height};
    Row& pill = theme.Pill(button.GetNode(), "pill");
    // The pill fills the button and must not shrink to its content, or the visible shape would be
    // smaller than the area that takes clicks.
    pill.Fill();
    pill.fitWidth = false;
    pill.crossAlign = Align::Center;
    // The icon is slightly taller than the pill: about 93.8 for a height of 92.
    auto& image = theme.Icon(pill.GetNode(), "icon", icon, height * 1.02f);
    auto& text = theme.Label(pill.GetNode(), "text", "", size);
    // Fitting is turned off so that the text takes the width left by the icon instead of the width
    // of its own characters. A longer amount then does not push the layout around.
    text.Fit(false, false);
    text.flexible = 1;
    text.size = {0, height - 8};
    return {button, image, text};
}
}  // namespace

// The presenter keeps references to the model, navigation, coordinator and theme, so all four must
// outlive the root.
void BuildMainScreen(Node& root, const Theme& theme, MainScreenModel& model, ScreenNavigationSystem& navigation,
                     ScreenCoordinator& coordinator) {
    const ThemeIcons& icons = theme.Icons();
    theme.ScreenRoot(root, UIOrderLayer::Root);

    // Counters: three columns of pills and the settings button, along the top edge.
    auto& hud = root.AddChild("hud").Add<Column>();
    hud.Anchor({0.5f, 1}, {0.5f, 1}, {0, -Margin});
    // Anchor sets a single point, so the stretch between the left and right edges is applied after
    // it. The width then counts relative to the parent: -48 leaves 24 on each side, or 1032 on a
    // parent 1080 wide.
    hud.anchorMin.x = 0;
    hud.anchorMax.x = 1;
    hud.size = {-2 * Margin, 0};
    hud.fitHeight = true;
    hud.crossAlign = Align::Stretch;
    hud.spacing = 20;
    auto& grid = hud.GetNode().AddChild("counters").Add<Row>();
    grid.fitHeight = true;
    grid.spacing = 16;
    grid.crossAlign = Align::Start;

    // The columns' shares are 1.3, 1 and 0.9, so this one gets 1.3 / 3.2, about 41 percent of the
    // width they divide.
    Column& levelColumn = GridColumn(grid.GetNode(), "levelColumn", 1.3f);
    auto& levelBar = levelColumn.GetNode().AddChild("levelBarButton").Add<Button>();
    levelBar.size = {0, PillHeight};
    Row& levelPill = theme.Pill(levelBar.GetNode(), "pill");
    levelPill.Fill();
    levelPill.fitWidth = false;
    levelPill.padding = {0, 0, 8, 0};
    levelPill.spacing = 4;
    // At 118 the star is taller than the 92 pill and sticks out above and below it.
    auto& levelStar = theme.Icon(levelPill.GetNode(), "experienceStar", icons.star, 118);
    auto& levelText = theme.Label(levelStar.GetNode(), "playerLevelText", "", TextSize::Body);
    // The level's number lies over the star, so it leaves the layout and fills its parent with
    // insets.
    levelText.ignoreLayout = true;
    levelText.Fit(false, false);
    levelText.Fill({28, 30, 28, 26});
    auto experience = theme.ProgressBar(levelPill.GetNode(), "experienceProgress", {0, 50});
    // The bar takes all the width that the star leaves.
    experience.slider.flexible = 1;

    auto& ratingBar = levelColumn.GetNode().AddChild("ratingBarButton").Add<Button>();
    ratingBar.size = {0, 76};
    Row& ratingPill = theme.Pill(ratingBar.GetNode(), "pill");
    ratingPill.Fill();
    ratingPill.fitWidth = false;
    ratingPill.padding = {16, 0, 16, 0};
    ratingPill.spacing = 2;
    ratingPill.mainAlign = Align::Center;
    std::array<ImageWidget*, RatingBarView::StarCount> stars{};
    // Every slot must be filled, because RatingBarView::SetRating dereferences each pointer
    // without a test. The five stars of 58 with gaps of 2 need 298 units of width.
    for (int i = 0; i < RatingBarView::StarCount; ++i) {
        stars[i] = &theme.Icon(ratingPill.GetNode(), fmt::format("Star{}", i + 1), icons.starGold, 58);
    }
    // There is no number beside these stars, so the text pointer is null, which SetRating allows.
    auto& ratingBarView =
        ratingBar.GetNode().Add<RatingBarView>(RatingBarView::Widgets{nullptr, stars, icons.starGold, icons.starEmpty});

    Column& dollarsColumn = GridColumn(grid.GetNode(), "dollarsColumn", 1);
    CounterParts dollars =
        Counter(theme, dollarsColumn.GetNode(), "dollars", icons.dollar, PillHeight, TextSize::Counter);
    // Counter makes a button in every case; dollars and gold only display a balance, so theirs do
    // not react.
    dollars.button.interactable = false;
    auto& income = dollarsColumn.GetNode().AddChild("incomeInTime").Add<Widget>();
    income.size = {0, 64};
    Row& incomePill = theme.Pill(income.GetNode(), "pill");
    // Unlike the other counters this pill is centred and keeps its fitted width, so it hugs the
    // income text as that grows or shrinks.
    incomePill.Anchor({0.5f, 0.5f}, {0.5f, 0.5f});
    incomePill.size.y = 64;
    incomePill.padding = {22, 0, 22, 0};
    auto& incomeText =
        theme.Label(incomePill.GetNode(), "incomeInTimeText", "", TextSize::Small, TextMaterialType::Green);

    Column& goldColumn = GridColumn(grid.GetNode(), "goldColumn", 0.9f);
    CounterParts gold = Counter(theme, goldColumn.GetNode(), "gold", icons.gold, PillHeight, TextSize::Counter);
    gold.button.interactable = false;
    CounterParts energy = Counter(theme, goldColumn.GetNode(), "energyButton", icons.energy, 76, TextSize::Body);

    // With no flexible share, the settings button keeps its 132 units while the three columns
    // divide the rest.
    Button& settings =
        theme.IconButton(grid.GetNode(), "settingsButton", ButtonLook::Navigation, icons.settings, {132, 132});

    // The title is a child of the hud's column, so it moves down by itself if the counters become
    // taller.
    auto& title = theme.Label(hud.GetNode(), "titleText", "", TextSize::Title);
    title.EditStyle().outlineWidth = 7;

    // Event badges hang down the left edge under the counters.
    auto& badges = root.AddChild("badgesParent").Add<Column>();
    // This group hangs from the root, not from the hud, so the offset of 420 is fixed and has to
    // be adjusted by hand when the counters or title change height.
    badges.Anchor({0, 1}, {0, 1}, {Margin, -420});
    badges.Fit(true, true);
    badges.spacing = 16;

    // The boost and cash offers sit on the right, over the bottom bar.
    auto& side = root.AddChild("sideButtons").Add<Column>();
    // The lower edge is at 24 + 216 + 36 = 276, which leaves a gap of 36 above the bottom bar.
    side.Anchor({1, 0}, {1, 0}, {-Margin, Margin + BottomButtonHeight + 36});
    side.Fit(true, true);
    side.spacing = 24;
    side.crossAlign = Align::End;
    Button& boost = theme.IconButton(side.GetNode(), "incomeBoostButton", ButtonLook::Ad, icons.arrowUp, {170, 190});
    // The button has two alternative contents, and the view shows one at a time: this offer or the
    // countdown below. The multiplier is added inside the offer so that it disappears with it. The
    // theme's button must contain a node named content, since the result of the search is
    // dereferenced.
    Node& boostOffer = *boost.GetNode().Find("content");
    theme.Label(boostOffer, "multiplier", theme.Text("IncomeBoostMultiplier"), TextSize::Body);
    auto& boostActive = boost.GetNode().AddChild("activeContent").Add<Column>();
    boostActive.Fill({8, 20, 8, 8});
    boostActive.mainAlign = Align::Center;
    theme.Icon(boostActive.GetNode(), "icon", icons.clock, 84);
    auto& boostTimer = theme.Label(boostActive.GetNode(), "incomeBoostButtonTimer", "", TextSize::Small);
    Button& cash = theme.IconButton(side.GetNode(), "instantCashButton", ButtonLook::Ad, icons.cash, {170, 190},
                                    "InstantCashButton");

    // The bottom bar.
    auto& bottom = root.AddChild("bottomBar").Add<Row>();
    bottom.Anchor({0.5f, 0}, {0.5f, 0}, {0, Margin});
    bottom.anchorMin.x = 0;
    bottom.anchorMax.x = 1;
    bottom.size = {-2 * Margin, BottomButtonHeight};
    bottom.spacing = 18;
    bottom.crossAlign = Align::Stretch;
    // Zero width with an equal share makes the four buttons equally wide. On a screen 1080 wide
    // the bar has 1032, less three gaps of 18, so each button gets 244.5.
    const auto bottomButton = [&](const char* name, const Sprite& icon, const char* caption) -> Button& {
        Button& button =
            theme.IconButton(bottom.GetNode(), name, ButtonLook::Navigation, icon, {0, BottomButtonHeight}, caption);
        button.flexible = 1;
        return button;
    };
    Button& tasks = bottomButton("tasksButton", icons.tasks, "TasksButton");
    Button& contracts = bottomButton("contractsButton", icons.contracts, "ContractsButton");
    Button& locations = bottomButton("locationsButton", icons.locations, "LocationsButton");
    Button& shop = bottomButton("shopButton", icons.shop, "ShopButton");
    BadgeParts tasksBadge = theme.Badge(tasks.GetNode(), "tasksButtonBadge");
    BadgeParts contractsBadge = theme.Badge(contracts.GetNode(), "contractsButtonBadge");
    // The mark is set once here, as the view only shows or hides this badge; the texts of the
    // other two change with the data.
    contractsBadge.text.SetText("!");
    BadgeParts incomeBadge = theme.Badge(locations.GetNode(), "incomeBadge");

    Button& cheats = theme.IconButton(root, "cheatsButton", ButtonLook::Close, icons.manager, {132, 132});
    // This mirrors the side offers on the left at the same height of 276. It belongs to the root,
    // so hiding the side and bottom groups for a tutorial leaves it alone.
    cheats.Anchor({0, 0}, {0, 0}, {Margin, Margin + BottomButtonHeight + 36});

    // The structure consists mostly of references, so it can be filled only after the whole tree
    // exists. The entries must follow the order in which the fields are declared.
    root.Add<MainScreenView>(MainScreenView::Widgets{
        .dollarsText = dollars.text,
        .goldText = gold.text,
        .energyText = energy.text,
        .titleText = title,
        .incomeInTimeText = incomeText,
        .playerLevelText = levelText,
        .experienceText = experience.label,
        .incomeBoostButtonTimer = boostTimer,
        .tasksBadgeText = tasksBadge.text,
        .incomeBadgeText = incomeBadge.text,
        .experienceProgress = experience.slider,
        .levelBarButton = levelBar,
        .cheatsButton = cheats,
        .ratingBarButton = ratingBar,
        .energyButton = energy.button,
        .instantCashButton = cash,
        .incomeBoostButton = boost,
        .locationsButton = locations,
        .contractsButton = contracts,
        .tasksButton = tasks,
        .shopButton = shop,
        .settingsButton = settings,
        .incomeBoostButtonInactiveContent = boostOffer,
        .incomeBoostButtonActiveContent = boostActive.GetNode(),
        .contractsButtonBadge = contractsBadge.badge.GetNode(),
        .tasksButtonBadge = tasksBadge.badge.GetNode(),
        .incomeBadge = incomeBadge.badge.GetNode(),
        // The lessons leave the bottom free for the boss: these buttons would open a popup that a lesson keeps
        // open over its own step, or do nothing.
        .tutorialDependObjects = {&side.GetNode(), &bottom.GetNode()},
        .dollarsTransform = dollars.icon,
        .goldTransform = gold.icon,
        .experienceTransform = levelStar,
        .ratingBarView = ratingBarView,
        .badgesParent = badges,
        .energyNormal = theme.Material(TextMaterialType::Base),
        .energyLow = theme.Material(TextMaterialType::Red),
    });
    // The presenter is added last, when the view and all its widgets are already on the root.
    root.Add<MainScreenPresenter>(model, navigation, coordinator, theme);
}
