/*
 * Draws the interface's box pictures in memory and assembles widgets from them: dialogs, sheets,
 * cards, labels, bars, badges and buttons. The constructor fills the pictures, text materials and
 * lookup tables; the builder methods then add child nodes under the caller's node and return
 * references to the new widgets. Frames get their picture through Background, texts their style
 * through Label, and buttons their press movement through Squash. Widgets point at sprites and
 * tables that the theme owns, so the theme must outlive what it builds.
 */
#include "ui/framework/theme/theme.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/utils/translation.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"
#include "ui/framework/buttons/sound_click_button_view.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/framework/theme/palette.h"

namespace {
constexpr float PixelsPerUnit = 2;  // pictures are drawn at twice their size in units, to stay crisp
constexpr float Outline = 5;
constexpr float ButtonLip = 12;
constexpr float PressedScale = 0.92f;
constexpr glm::vec2 MinimumTouch{132, 132};  // 48 dp on a phone

// Moves each channel towards 255 by `amount` and keeps the alpha: a channel of 95 at 0.16 becomes
// 95 + 0.16 * 160 = 120.6, rounded to 121.
glm::u8vec4 Lighten(glm::u8vec4 color, float amount) {
    const glm::vec3 mixed = glm::mix(glm::vec3(color), glm::vec3(255), amount);
    return {glm::u8vec3(glm::round(mixed)), color.a};
}

/// Keeps a button's squash wired for as long as the button lives.
class PressSquash : public Component {
public:
    explicit PressSquash(Button& button) {
        Node& node = button.GetNode();
        const auto to = [&node, this](float scale) {
            // Assigning replaces the tween held before, so a quick release does not leave the
            // press movement pulling at the same scale.
            _tween = Tween::Scale(node, glm::vec3(scale), 0.08, {.ease = Ease::OutQuad, .unscaled = true});
        };
        _subscriptions.Add(button.Pressed.Subscribe([to] { to(PressedScale); }));
        _subscriptions.Add(button.Released.Subscribe([to] { to(1); }));
    }

private:
    Tween _tween;
    // Declared after `_tween` and therefore destroyed before it, since the handlers write to that
    // member.
    Subscriptions _subscriptions;
};
}  // namespace

Theme::Theme(Font& font, const Localization& texts, const ThemeIcons& icons)
    : _font(font), _texts(texts), _icons(icons) {
    using namespace Palette;
    const auto material = [](glm::u8vec4 face, float outline) { return TextMaterial{face, Navy, outline}; };
    // The order must follow the numbers of TextMaterialType, Base = 0 to Purple = 6, because
    // Material and the table below use the enum's value as the index.
    _textMaterials = {material(White, 5),         material(Hex(0xFF5A4A), 4), material(Hex(0x7BEA5C), 4),
                      material(Hex(0x7CC4FF), 4), material(Hex(0xD5DEE8), 4), material(Hex(0xFFD84A), 4),
                      material(Hex(0xD6B0FF), 4)};
    _dark = TextMaterial{Navy, Navy, 0};

    std::vector<ValueByKey<ButtonState, const Sprite*>> buttons{
        {ButtonState::Active, &MakeBox(Dollar, DollarLip, 26, Outline, ButtonLip, true)},
        {ButtonState::Inactive, &MakeBox(Inactive, InactiveLip, 26, Outline, ButtonLip, true)},
        {ButtonState::Gold, &MakeBox(Gold, GoldLip, 26, Outline, ButtonLip, true)},
        {ButtonState::Ads, &MakeBox(Ad, AdLip, 26, Outline, ButtonLip, true)},
    };
    _sprites.buttonsSprites = buttons;
    _navigation = &MakeBox(Navigation, NavigationLip, 26, Outline, ButtonLip, true);
    _close = &MakeBox(Warning, WarningLip, 22, Outline, ButtonLip, true);
    _header = &MakeBox(Header, HeaderLip, 30, Outline, 8, false);
    _body = &MakeBox(Body, Body, 36, Outline, 0, false);
    // Card has to be qualified: inside a member function the plain name finds the method
    // Theme::Card before the palette's colour.
    _card = &MakeBox(Palette::Card, Palette::Inactive, 26, 0, 8, false);
    _barBack = &MakeBox(Navy, Navy, 22, 0, 0, false);
    _barFill = &MakeBox(Navigation, NavigationLip, 18, 0, 6, true);
    _pill = &MakeBox(HudPill, HudPill, 34, 0, 0, false);
    _badge = &MakeBox(Warning, WarningLip, 26, 4, 4, false);

    std::vector<ValueByKey<TextMaterialType, const TextMaterial*>> materials;
    materials.reserve(_textMaterials.size());
    // The table stores addresses of elements of `_textMaterials`, so that container must not be
    // refilled or resized afterwards.
    for (int i = 0; i < 7; ++i) materials.push_back({static_cast<TextMaterialType>(i), &_textMaterials[i]});
    _materials.textMaterials = materials;

    _moreAbove = icons.more;
    // Exchanging the vertical texture coordinates turns the copied sprite upside down, so the
    // upward hint needs no image of its own; `icons.more` stays as it was.
    std::swap(_moreAbove.uvMin.y, _moreAbove.uvMax.y);
    _inline = {icons.dollar, icons.gold, icons.video, icons.clock, icons.starGold, icons.energy};
    // The entries point into the `icons` object passed in, not at copies, so it has to live as
    // long as the table is used.
    std::vector<ValueByKey<IconType, const Sprite*>> iconEntries{
        {IconType::Dollar, &icons.dollar},
        {IconType::Gold, &icons.gold},
        {IconType::Star, &icons.starGold},
        {IconType::EmptyStar, &icons.starEmpty},
        {IconType::ExperienceStar, &icons.star},
        {IconType::Lock, &icons.lock},
        {IconType::Globe, &icons.locations},
        {IconType::GreenArrowUp, &icons.arrowUp},
        {IconType::RedArrowDown, &icons.arrowDown},
        {IconType::CashGrow, &icons.cashGrow},
        {IconType::SpeedGrow, &icons.speedGrow},
        {IconType::LoaderCapacity, &icons.loaderCapacity},
        {IconType::LoaderLoadSpeed, &icons.loaderLoadSpeed},
        {IconType::TruckCapacity, &icons.truckCapacity},
        {IconType::TruckLoadSpeed, &icons.truckLoadSpeed},
        {IconType::FreeGold, &icons.freeGold},
        {IconType::FreeDollar, &icons.freeDollar},
    };
    // A milestone's picture is its stage's; the keys of a kind follow each other from its first stage.
    const auto kind = [&iconEntries](IconType first, const StagePictures::Kind& pictures) {
        for (int i = 0; i < StagePictures::Stages; ++i)
            iconEntries.push_back(
                {static_cast<IconType>(static_cast<int>(first) + i), pictures[static_cast<std::size_t>(i)]});
    };
    const StagePictures& stages = icons.stages;
    kind(IconType::Conveyor0Icon, stages.conveyor);
    kind(IconType::Loader0Icon, stages.loader);
    kind(IconType::Truck0Icon, stages.truck);
    kind(IconType::Marketing0Icon, stages.marketingRoom);
    kind(IconType::Generator0Icon, stages.powerRoom);
    // Conveyors, loaders and trucks have a second run of keys with pictures of their own, while
    // marketing and generators have the single run above.
    kind(IconType::Conveyor0Level3Icon, stages.assemblyLine);
    kind(IconType::Loader0Level3Icon, stages.crane);
    kind(IconType::Truck0Level3Icon, stages.tug);
    // Moved only after the last call of `kind`, which appends to this vector through a reference.
    _sprites.icons = std::move(iconEntries);
}

const Sprite& Theme::LocationPicture(GameLevelId level) const {
    switch (level) {
        case GameLevelId::Level2: return _icons.airframePlant;
        case GameLevelId::Level3: return _icons.finalAssembly;
        // Any level without a case of its own gets the engine shop, including one added to the
        // enum later.
        default: return _icons.engineShop;
    }
}

Theme::~Theme() = default;

// Draws a rounded box pixel by pixel from the signed distance to its edge and keeps it for the
// theme's lifetime. The picture is just large enough for its corners and a small middle, since
// Background shows it sliced. A radius of 26 gives 2 * 26 + 24 = 76 units, or 152 pixels a side.
const Sprite& Theme::MakeBox(glm::u8vec4 face, glm::u8vec4 lip, float radius, float outline, float lipHeight,
                             bool gloss) {
    auto picture = std::make_unique<Picture>();
    const float units = 2 * radius + 24;
    const int size = static_cast<int>(units * PixelsPerUnit);
    picture->image.Resize(size, size);
    const float r = radius * PixelsPerUnit, o = outline * PixelsPerUnit, l = lipHeight * PixelsPerUnit;
    const glm::vec2 half{size / 2.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p{x + 0.5f, size - y - 0.5f};  // y up
            // `q` is the position relative to the centre of the nearest corner's circle, folded
            // into one quadrant by `abs`. The next line turns it into a distance in pixels:
            // negative inside the box, zero on its edge, positive outside. At the middle of a
            // 152-pixel box with r = 52, q is -24 on both axes and the distance is -24 - 52 = -76.
            const glm::vec2 q = glm::abs(p - half) - (half - glm::vec2{r});
            const float distance = glm::length(glm::max(q, glm::vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
            // Smooths the edge over one pixel: a distance of -0.5 gives full coverage, 0 gives
            // half and 0.5 gives none.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            glm::u8vec4 color = face;
            // The outline is tested first, so it also runs round the lip. With an outline of 0,
            // this branch takes just the pixels whose centre lies outside the edge, at less than
            // half coverage.
            if (-distance < o) {
                color = Palette::Navy;
            } else if (p.y < o + l) {
                // The lip is a straight band along the bottom: an outline of 5 and a lip of 12
                // units fill it up to 10 + 24 = 34 pixels.
                color = lip;
            } else if (gloss && p.y > size * 0.6f && -distance > o + 4 * PixelsPerUnit) {
                // The gloss covers the part above 60% of the height, kept 4 units clear of the
                // outline so that it follows the rounded corners.
                color = Lighten(face, 0.16f);
            }
            // Multiplied, not replaced, so a translucent face stays translucent: an alpha of 200
            // at half coverage becomes 100.
            color.a = static_cast<std::uint8_t>(std::lround(color.a * coverage));
            std::copy(&color[0], &color[0] + 4, &picture->image.pixels[(std::size_t(y) * size + x) * 4]);
        }
    }
    Sprite& sprite = picture->sprite;
    sprite.image = &picture->image;
    sprite.size = {units, units};
    const float border = radius + outline;
    // The bottom border also takes in the lip, so slicing does not stretch it in height. For
    // radius 26, outline 5 and lip 12 the borders are 31 and 43, which leaves 76 - 31 - 43 = 2
    // units of height to stretch.
    sprite.border = {border, border + lipHeight, border, border};
    // The picture lives on the heap, so `sprite` and the pointers taken from it stay valid when
    // this list grows.
    _pictures.push_back(std::move(picture));
    return sprite;
}

const TextMaterial& Theme::Material(TextMaterialType type) const {
    // `at` throws std::out_of_range for a value outside the enum's seven.
    return _textMaterials.at(static_cast<int>(type));
}

std::string Theme::Text(std::string_view key, const std::vector<std::string>& parameters) const {
    return GetTranslationOf(_texts, key, parameters);
}

// Adds three of the components a screen's root carries; the view and the presenter are left to the
// screen's own template.
void Theme::ScreenRoot(Node& root, UIOrderLayer layer) const {
    root.Add<Canvas>().Fill();
    root.Add<VisibilityGroup>();
    root.Add<UILayerConfigurator>(layer);
}

ImageWidget& Theme::BackgroundOf(const Widget& frame) {
    // Relies on the child name that Background gives, so the two must change together.
    const Node* node = frame.GetNode().Find("background");
    auto* image = node ? node->Get<ImageWidget>() : nullptr;
    if (!image) throw std::logic_error("The theme put no background under " + frame.GetNode().Path());
    return *image;
}

ImageWidget& Theme::Background(Node& parent, const Sprite& sprite) const {
    auto& image = parent.AddChild("background").Add<ImageWidget>();
    image.sprite = &sprite;
    image.mode = ImageWidget::Mode::Sliced;
    // Keeps the picture out of the parent's row or column, where it would take a place among the
    // content instead of covering the whole frame.
    image.ignoreLayout = true;
    image.Fill();
    return image;
}

// Builds the backdrop, the panel inside it, and the panel's header and body, in that nesting.
// Dialogs and sheets differ in where the panel is anchored: a dialog sits in the centre, a sheet
// 24 units above the bottom edge.
DialogParts Theme::Frame(Node& root, std::string_view titleKey, bool sheet) const {
    auto& backdrop = root.AddChild("backdrop").Add<ImageWidget>();
    backdrop.Fill();
    backdrop.color = Palette::Backdrop;
    backdrop.catchesTouches = true;  // a popup blocks touches behind it

    auto& panel = backdrop.GetNode().AddChild("panel").Add<Column>();
    if (sheet) {
        panel.Anchor({0.5f, 0}, {0.5f, 0}, {0, 24});
    } else {
        panel.Anchor({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    panel.size = {1065, 0};
    // The panel's height comes from its header and body, so the 0 in `size` is not what shows.
    panel.fitHeight = true;
    panel.crossAlign = Align::Stretch;
    panel.padding = {0, 28, 0, 0};
    panel.spacing = 8;
    Background(panel.GetNode(), *_body);

    auto& header = panel.GetNode().AddChild("header").Add<Widget>();
    header.size = {0, 170};
    Background(header.GetNode(), *_header);
    auto& title = Label(header.GetNode(), "title", Text(titleKey), TextSize::Title, TextMaterialType::Base);
    // The close button reaches 20 + 132 = 152 units in from the right, so 170 keeps the title
    // clear of it; the same margin on the left keeps the title centred.
    title.Fill({170, 20, 170, 16});
    Button& close = IconButton(header.GetNode(), "closeButton", ButtonLook::Close, _icons.close, {132, 132});
    close.ignoreLayout = true;
    close.Anchor({1, 0.5f}, {1, 0.5f}, {-20, 4});
    close.GetNode().Add<SoundClickButtonView>(AudioKey::ButtonClose);

    auto& body = panel.GetNode().AddChild("body").Add<Column>();
    body.fitHeight = true;
    body.crossAlign = Align::Stretch;
    body.padding = {28, 8, 28, 8};
    body.spacing = 24;
    return {backdrop, body, title, close};
}

DialogParts Theme::Dialog(Node& root, std::string_view titleKey) const {
    return Frame(root, titleKey, false);
}

DialogParts Theme::Sheet(Node& root, std::string_view titleKey) const {
    return Frame(root, titleKey, true);
}

Column& Theme::Card(Node& parent, std::string name) const {
    auto& card = parent.AddChild(std::move(name)).Add<Column>();
    card.fitHeight = true;
    card.crossAlign = Align::Stretch;
    card.padding = {28, 28, 28, 24};
    card.spacing = 16;
    Background(card.GetNode(), *_card);
    return card;
}

Row& Theme::Pill(Node& parent, std::string name) const {
    auto& pill = parent.AddChild(std::move(name)).Add<Row>();
    pill.Fit(true, false);
    pill.size = {0, 92};
    pill.spacing = 10;
    pill.padding = {14, 0, 26, 0};
    Background(pill.GetNode(), *_pill);
    return pill;
}

Row& Theme::MakeRow(Node& parent, std::string name, float spacing) const {
    auto& row = parent.AddChild(std::move(name)).Add<Row>();
    row.Fit(true, true);
    row.spacing = spacing;
    return row;
}

Column& Theme::MakeColumn(Node& parent, std::string name, float spacing) const {
    auto& column = parent.AddChild(std::move(name)).Add<Column>();
    column.Fit(true, true);
    column.spacing = spacing;
    return column;
}

TextWidget& Theme::Label(Node& parent, std::string name, std::string_view text, TextSize size,
                         const TextMaterial& material) const {
    auto& label = parent.AddChild(std::move(name)).Add<TextWidget>();
    TextStyle& style = label.EditStyle();
    style.font = &_font;
    style.size = static_cast<float>(size);
    // The lower limit for shrinking is 32, but never above the text's own size: a size of 28 has a
    // limit of 28.
    style.minSize = std::min(32.0f, style.size);
    style.shrinkToFit = true;
    style.sprites = &_inline;
    material.ApplyTo(style);
    label.SetText(text);
    label.Fit(true, true);
    return label;
}

// The key serves twice, as the node's name and as the text to translate. The width is left to the
// parent, because wrapping needs a given width, and the height follows the number of lines.
TextWidget& Theme::Paragraph(Node& parent, std::string_view key) const {
    auto& text = Label(parent, std::string(key), Text(key), TextSize::Body, _dark);
    text.EditStyle().wrap = true;
    text.Fit(false, true);
    return text;
}

ImageWidget& Theme::Icon(Node& parent, std::string name, const Sprite& sprite, float size) const {
    auto& icon = parent.AddChild(std::move(name)).Add<ImageWidget>();
    icon.sprite = &sprite;
    icon.preserveAspect = true;  // however its layout stretches it
    // `size` is the width, and the height follows the sprite's proportions: a 50 by 25 sprite at
    // 96 becomes 96 by 48. The lower limit of 1 avoids dividing by zero for a sprite without a
    // width.
    icon.size = {size, size * sprite.size.y / std::max(sprite.size.x, 1.0f)};
    return icon;
}

ProgressBarParts Theme::ProgressBar(Node& parent, std::string name, glm::vec2 size) const {
    auto& slider = parent.AddChild(std::move(name)).Add<Slider>();
    slider.size = size;
    slider.interactable = false;  // a bar shows, it is not dragged
    auto& back = Background(slider.GetNode(), *_barBack);
    // Shrinks the corners of bars lower than 48 units: a height of 24 gives a scale of 0.5, and 48
    // or more gives 1.
    back.borderScale = std::min(1.0f, size.y / 48);
    auto& fill = slider.GetNode().AddChild("fill").Add<ImageWidget>();
    fill.sprite = _barFill;
    fill.mode = ImageWidget::Mode::FilledHorizontal;
    fill.ignoreLayout = true;
    fill.Fill({6, 6, 6, 6});
    fill.borderScale = std::min(1.0f, (size.y - 12) / 48);  // thin bars keep their rounded ends
    slider.fill = &fill;
    auto& label = Label(slider.GetNode(), "label", "", TextSize::Small, TextMaterialType::Base);
    label.ignoreLayout = true;
    // Label made the widget fit its text; that has to be off before Fill can stretch it over the
    // bar.
    label.Fit(false, false);
    label.Fill({6, 0, 6, 0});
    return {slider, label};
}

BadgeParts Theme::Badge(Node& parent, std::string name) const {
    auto& badge = parent.AddChild(std::move(name)).Add<Row>();
    badge.ignoreLayout = true;
    badge.Anchor({1, 1}, {0.75f, 0.6f});
    badge.Fit(true, false);
    // As wide as the badge is high, so a single digit gets a square badge and longer text widens
    // it.
    badge.minSize = {72, 0};
    badge.size = {0, 72};
    badge.padding = {16, 4, 16, 0};
    badge.mainAlign = Align::Center;
    Background(badge.GetNode(), *_badge);
    auto& text = Label(badge.GetNode(), "text", "", TextSize::Small, TextMaterialType::Base);
    // A badge starts hidden; whoever sets its text has to activate its node as well.
    badge.GetNode().SetActive(false);
    return {badge, text};
}

ImageWidget& Theme::ButtonBackground(Node& button, const Sprite& picture) const {
    return Background(button, picture);
}

const Sprite& Theme::LookSprite(ButtonLook look) const {
    switch (look) {
        case ButtonLook::Close: return *_close;
        case ButtonLook::Ad: return *_sprites.GetButtonSprite(ButtonState::Ads);
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // valid sprite.
        case ButtonLook::Navigation: break;
    }
    return *_navigation;
}

void Theme::MoreHints(ScrollView& scroll) const {
    // `end` is the edge the hint sits on: 1 is the top, where it moves 6 units down, and 0 the
    // bottom, where it moves 6 units up. The hints hang on the scroll view's own node.
    const auto hint = [&](const char* name, const Sprite& sprite, float end) -> Widget& {
        auto& image = Icon(scroll.GetNode(), name, sprite, 96);
        image.ignoreLayout = true;
        image.Anchor({0.5f, end}, {0.5f, end}, {0, end > 0 ? -6.0f : 6.0f});
        return image;
    };
    scroll.moreBefore = &hint("moreBefore", _moreAbove, 1);
    scroll.moreAfter = &hint("moreAfter", _icons.more, 0);
}

void Theme::Squash(Button& button) const {
    button.GetNode().Add<PressSquash>(button);
}

// The common build of TextButton and HoldButton, which add their own component to the returned
// parts.
EnchantedButton::Parts Theme::StyledButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                           glm::vec2 size) const {
    auto& button = parent.AddChild(std::move(name)).Add<Button>();
    button.size = size;
    button.minSize = MinimumTouch;
    // A width of 0 asks the layout to share out its free space instead of using a fixed width.
    if (size.x == 0) button.flexible = 1;
    auto& image = Background(button.GetNode(), *_sprites.GetButtonSprite(state));
    auto& label = Label(button.GetNode(), "label", Text(textKey), TextSize::Button, TextMaterialType::Base);
    label.Fit(false, false);
    // The bottom margin of 12 + 10 = 22 against 10 at the top lifts the label's centre by 6 units,
    // to the middle of the face above the lip.
    label.Fill({24, ButtonLip + 10, 24, 10});
    Squash(button);
    return {button, image, label};
}

EnchantedButton& Theme::TextButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                   glm::vec2 size) const {
    const auto parts = StyledButton(parent, std::move(name), textKey, state, size);
    auto& styled = parts.button.GetNode().Add<EnchantedButton>(parts, _sprites, _materials);
    // Run once after the component is added, so its state agrees with the sprite that StyledButton
    // chose.
    styled.ConfigureMainButton(state);
    return styled;
}

HoldToUpgradeButton& Theme::HoldButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                       glm::vec2 size) const {
    const auto parts = StyledButton(parent, std::move(name), textKey, state, size);
    auto& styled = parts.button.GetNode().Add<HoldToUpgradeButton>(parts, _sprites, _materials);
    styled.ConfigureMainButton(state);
    return styled;
}

Button& Theme::IconButton(Node& parent, std::string name, ButtonLook look, const Sprite& icon, glm::vec2 size,
                          std::string_view captionKey) const {
    auto& button = parent.AddChild(std::move(name)).Add<Button>();
    // Taken per axis, so a request of 96 by 160 becomes 132 by 160.
    button.size = glm::max(size, MinimumTouch);
    Background(button.GetNode(), LookSprite(look));
    auto& content = button.GetNode().AddChild("content").Add<Column>();
    content.Fill({8, ButtonLip + 4, 8, 8});
    content.mainAlign = Align::Center;
    content.crossAlign = Align::Stretch;  // the caption takes the button's width, and shrinks to it
    content.spacing = 0;
    // The icon gives up some room when a caption stands below it: at a height of 132 it is about
    // 82 units wide alone and 73 with a caption.
    const float iconSize = captionKey.empty() ? button.size.y * 0.62f : button.size.y * 0.55f;
    auto& iconRow = content.GetNode().AddChild("iconRow").Add<Row>();
    iconRow.fitHeight = true;
    iconRow.mainAlign = Align::Center;
    Icon(iconRow.GetNode(), "icon", icon, iconSize);
    if (!captionKey.empty()) {
        auto& caption = Label(content.GetNode(), "caption", Text(captionKey), TextSize::Body);
        caption.Fit(false, false);
        // With fitting off the caption needs a height of its own: one line at 1.25 times the text
        // size, so 50 for a size of 40.
        caption.size.y = static_cast<float>(TextSize::Body) * 1.25f;
    }
    Squash(button);
    return button;
}
