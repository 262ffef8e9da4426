#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues/materials_assets.h"
#include "core/catalogues/sprites_assets.h"
#include "core/ids/level_ids.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/stack_layout.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/navigation/ui_order_layer.h"
#include "ui/framework/theme/text_material.h"

class Button;
class Font;
class ImageWidget;
class Localization;
class ScrollView;
class Slider;
class TextWidget;
class Widget;

/// The four stages of each kind of object that upgrades, from patched-up to gleaming. The art owns them.
struct StagePictures {
    static constexpr int Stages = 4;
    using Kind = std::array<const Sprite*, Stages>;
    Kind conveyor, loader, truck, marketingRoom, powerRoom;
    Kind assemblyLine, crane, tug;  // the conveyors, loaders and trucks of the third location
};

/// The icons the interface draws, loaded from `assets/sprites/icons/` by the app. Each is assigned once.
struct ThemeIcons {
    const Sprite& dollar;
    const Sprite& gold;
    const Sprite& video;
    const Sprite& clock;
    const Sprite& energy;
    const Sprite& star;
    const Sprite& starGold;
    const Sprite& starEmpty;
    const Sprite& settings;
    const Sprite& tasks;
    const Sprite& contracts;
    const Sprite& locations;
    const Sprite& shop;
    const Sprite& close;
    const Sprite& arrowUp;
    const Sprite& cash;
    const Sprite& plus;
    const Sprite& lock;
    const Sprite& manager;
    const Sprite& check;
    const Sprite& more;          // a list's hint that there is more below; drawn upside down for above
    const Sprite& go;            // to what a task asks for
    const Sprite& skip;          // past a lesson
    const Sprite& specialOffer;  // the shop's packs
    const Sprite& comboPack;
    // What an upgrade improves, beside its figure on a card: a product's price, a line's speed, a loader's and a
    // truck's load and loading speed.
    const Sprite& cashGrow;
    const Sprite& speedGrow;
    const Sprite& loaderCapacity;
    const Sprite& loaderLoadSpeed;
    const Sprite& truckCapacity;
    const Sprite& truckLoadSpeed;
    // The shop's free offers, and a fall.
    const Sprite& freeGold;
    const Sprite& freeDollar;
    const Sprite& arrowDown;
    // The stages of what the player buys, each drawn from its model by `InterfaceArt`.
    const StagePictures& stages;
    // The bank's two offers, from `assets/sprites/objects/`.
    const Sprite& bankInstant;
    const Sprite& bankBoost;
    const Sprite& engineShop;  // the locations
    const Sprite& airframePlant;
    const Sprite& finalAssembly;
};

/// Type sizes, in reference units; nothing on screen is smaller than `Small`.
enum class TextSize { Small = 36, Body = 44, Button = 56, Title = 72, Counter = 60, Huge = 150 };

/// The looks of a button that are not states of a styled button.
enum class ButtonLook { Navigation, Close, Ad };

/// Everything a popup's template fills: the body under the header, and the close button in it.
struct DialogParts {
    Widget& root;
    Column& body;
    TextWidget& title;
    Button& closeButton;
};

struct ProgressBarParts {
    Slider& slider;
    TextWidget& label;
};

struct BadgeParts {
    Widget& badge;
    TextWidget& text;
};

/// The one look of every screen: look.md's palette, rounded pieces with a navy outline and a darker lip,
/// Dosis ExtraBold outlined on colour and navy on white, shrinking to fit. Templates build their trees from
/// these calls, so the screens look like one game. The theme owns its pictures for the whole run.
class Theme {
public:
    Theme(Font& font, const Localization& texts, const ThemeIcons& icons);
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;
    ~Theme();

    const ThemeIcons& Icons() const { return _icons; }
    const Sprite& LocationPicture(GameLevelId level) const;
    const SpritesAssets& Sprites() const { return _sprites; }
    const MaterialsAssets& Materials() const { return _materials; }
    /// The pictures of `<sprite=N>`: 0 dollar, 1 gold, 2 video, 3 clock, 4 star, 5 energy.
    const std::vector<Sprite>& InlineSprites() const { return _inline; }
    const TextMaterial& Material(TextMaterialType type) const;
    /// Navy text on white, with no outline.
    const TextMaterial& Dark() const { return _dark; }
    /// The text of a key, with "{0}"… filled in.
    std::string Text(std::string_view key, const std::vector<std::string>& parameters = {}) const;

    // The root of a screen: a canvas over the whole screen, its visibility group and its layer.
    void ScreenRoot(Node& root, UIOrderLayer layer) const;

    // Frames
    DialogParts Dialog(Node& root, std::string_view titleKey) const;
    /// A room's popup: a dialog that rises from the bottom of the screen.
    DialogParts Sheet(Node& root, std::string_view titleKey) const;
    Column& Card(Node& parent, std::string name) const;
    /// A navy translucent pill behind a counter of the heads-up display.
    Row& Pill(Node& parent, std::string name) const;
    Row& MakeRow(Node& parent, std::string name, float spacing = 16) const;
    Column& MakeColumn(Node& parent, std::string name, float spacing = 16) const;
    /// The picture under a card, a pill or a bar's slider made here. Throws std::logic_error for a widget the
    /// theme gave no background.
    static ImageWidget& BackgroundOf(const Widget& frame);

    // Pieces
    TextWidget& Label(Node& parent, std::string name, std::string_view text, TextSize size,
                      const TextMaterial& material) const;
    TextWidget& Label(Node& parent, std::string name, std::string_view text, TextSize size,
                      TextMaterialType material = TextMaterialType::Base) const {
        return Label(parent, std::move(name), text, size, Material(material));
    }
    /// Navy wrapped text of a key, as wide as its parent gives.
    TextWidget& Paragraph(Node& parent, std::string_view key) const;
    ImageWidget& Icon(Node& parent, std::string name, const Sprite& sprite, float size) const;
    ProgressBarParts ProgressBar(Node& parent, std::string name, glm::vec2 size) const;
    /// A red pill on the top-right corner of its parent, hidden until given a text.
    BadgeParts Badge(Node& parent, std::string name) const;
    EnchantedButton& TextButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                glm::vec2 size = {0, 150}) const;
    /// An upgrade button that repeats while held.
    HoldToUpgradeButton& HoldButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                    glm::vec2 size = {0, 150}) const;
    /// A square button with an icon and, below it, an optional caption inside the button.
    Button& IconButton(Node& parent, std::string name, ButtonLook look, const Sprite& icon, glm::vec2 size,
                       std::string_view captionKey = {}) const;
    /// The background of a button in a state or look: sliced, with its lip.
    ImageWidget& ButtonBackground(Node& button, const Sprite& picture) const;
    const Sprite& LookSprite(ButtonLook look) const;
    /// Hints over the ends of a list, shown while there is more to scroll to that way.
    void MoreHints(ScrollView& scroll) const;
    /// Presses squash the button around its middle and let it spring back.
    void Squash(Button& button) const;

private:
    struct Picture {
        Image image;
        Sprite sprite;
    };
    const Sprite& MakeBox(glm::u8vec4 face, glm::u8vec4 lip, float radius, float outline, float lip_height, bool gloss);
    ImageWidget& Background(Node& parent, const Sprite& sprite) const;
    DialogParts Frame(Node& root, std::string_view titleKey, bool sheet) const;
    EnchantedButton::Parts StyledButton(Node& parent, std::string name, std::string_view textKey, ButtonState state,
                                        glm::vec2 size) const;

    Font& _font;
    const Localization& _texts;
    const ThemeIcons& _icons;
    std::vector<std::unique_ptr<Picture>> _pictures;
    std::vector<Sprite> _inline;
    Sprite _moreAbove;  // the hint below, upside down
    std::array<TextMaterial, 7> _textMaterials;
    TextMaterial _dark;
    SpritesAssets _sprites;
    MaterialsAssets _materials;
    const Sprite* _navigation = nullptr;
    const Sprite* _close = nullptr;
    const Sprite* _header = nullptr;
    const Sprite* _body = nullptr;
    const Sprite* _card = nullptr;
    const Sprite* _barBack = nullptr;
    const Sprite* _barFill = nullptr;
    const Sprite* _pill = nullptr;
    const Sprite* _badge = nullptr;
};
