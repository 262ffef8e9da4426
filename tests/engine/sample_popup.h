/*
 * Paints small rounded-box images from a distance formula, hangs them on widgets through a theme,
 * and builds a node tree under a given root; a last function measures how much of a drawn picture
 * has a given colour. Control runs from BoxPicture through Theme's helper methods to
 * BuildConveyorsPopup, which only creates and configures nodes. Widgets and text styles keep
 * pointers to the theme's sprites and icon list, so the Theme must stay in place for as long as
 * the tree is used.
 */
#pragma once

// A sample popup for the tests that draw the interface: the sketch's "Conveyors" list, built from a small
// stand-in theme in the colours of the look (rounded boxes with a navy outline and a darker lip).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"
#include "flat_raster.h"
#include "ui_fixture.h"

inline constexpr glm::u8vec4 Navy{0x24, 0x36, 0x5E, 255};
inline constexpr glm::u8vec4 White{255, 255, 255, 255};

// Each cast keeps the low eight bits, so 0x3D7DD8 shifted by 8 is 0x3D7D and gives 0x7D for green.
// Alpha is always 255.
inline glm::u8vec4 Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

/// A rounded box with a navy outline and a darker lip along its bottom, as the theme's sprites will be.
struct BoxPicture {
    Image image;
    Sprite sprite;

    // The sprite points at the image inside the same object, so a copied BoxPicture would still
    // refer to the original's pixels.
    BoxPicture(glm::u8vec4 face, glm::u8vec4 lip, float outline, float lipHeight, float radius = 28) {
        const int size = 96;
        image.Resize(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The half puts p at the pixel's centre. Row 0 gives p.y = 95.5, so small p.y
                // means the bottom rows, where the lip goes.
                const glm::vec2 p{x + 0.5f, size - y - 0.5f};  // y up
                const glm::vec2 half{size / 2.0f};
                // Signed distance to the rounded edge, negative inside. With radius 28 the middle
                // of the box has q = (-20, -20) and distance -20 - 28 = -48, while the corner
                // pixel has q = (27.5, 27.5) and lies about 10.9 outside.
                const glm::vec2 q = glm::abs(p - half) - (half - glm::vec2{radius});
                const float distance =
                    glm::length(glm::max(q, glm::vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
                // A ramp one pixel wide smooths the edge: full at distance -0.5, half at 0,
                // nothing from 0.5 outwards.
                const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
                // Everything nearer the edge than the outline is navy, so the lip shows only above
                // it: outline 4 and lipHeight 10 colour the lip up to p.y = 14. With an outline
                // and lipHeight 0 the lip colour never appears.
                glm::u8vec4 color = -distance < outline ? Navy : (p.y < outline + lipHeight ? lip : face);
                // Without an outline, a pixel centre just past the edge still passes the navy test
                // above, so the face colour is put back from lipHeight upwards.
                if (outline == 0 && p.y >= lipHeight) color = face;
                color.a = static_cast<std::uint8_t>(std::lround(color.a * coverage));
                std::copy(&color[0], &color[0] + 4, &image.pixels[(std::size_t(y) * size + x) * 4]);
            }
        }
        sprite.image = &image;
        sprite.size = {96, 96};
        // The slices must hold the whole curve: radius 28 gives borders of 32, leaving 96 - 64 =
        // 32 pixels in the middle to stretch.
        sprite.border = glm::vec4{radius + 4};
    }
};

struct Theme {
    BoxPicture header{Hex(0x3D7DD8), Hex(0x2C68BE), 5, 0};
    BoxPicture body{Hex(0xD7EEF8), Hex(0xD7EEF8), 5, 0};
    BoxPicture card{White, Hex(0xB4C2D1), 0, 8};
    BoxPicture green{Hex(0x5FD046), Hex(0x2F9A35), 4, 10, 22};
    BoxPicture gold{Hex(0xFFC931), Hex(0xDB8A12), 4, 10, 22};
    BoxPicture red{Hex(0xF0604F), Hex(0xB93428), 4, 10, 22};
    BoxPicture bar{Navy, Navy, 0, 0, 20};
    BoxPicture fill{Hex(0x4AA3F0), Hex(0x4AA3F0), 0, 0, 20};
    BoxPicture bill{Hex(0x5FD046), Hex(0x2F9A35), 4, 0, 10};
    BoxPicture ingot{Hex(0xFFC931), Hex(0xDB8A12), 4, 0, 10};
    // Sprite tags in the texts index this list: 0 is bill, 1 is ingot. Members are initialised in
    // order of declaration, so it has to come after both.
    std::vector<Sprite> icons{bill.sprite, ingot.sprite};

    // Text on a coloured picture is white with an outline; on a light one it is plain navy. The
    // style stores the address of icons, not the list.
    TextWidget& Text(Node& parent, const std::string& name, std::string_view text, float size, bool onColour) const {
        auto& widget = parent.AddChild(name).Add<TextWidget>();
        TextStyle& style = widget.EditStyle();
        style.font = &TestFont();
        style.size = size;
        style.minSize = 32;
        style.shrinkToFit = true;
        style.sprites = &icons;
        style.color = onColour ? White : Navy;
        style.outlineWidth = onColour ? 5 : 0;
        widget.SetText(text);
        widget.Fit(true, true);
        return widget;
    }
    ImageWidget& Background(Node& parent, const BoxPicture& picture) const {
        auto& image = parent.AddChild("background").Add<ImageWidget>();
        image.sprite = &picture.sprite;
        image.mode = ImageWidget::Mode::Sliced;
        // Keeps the parent's Row or Column from giving the picture a place of its own among the
        // content.
        image.ignoreLayout = true;
        image.Fill();
        return image;
    }
    Button& TextButton(Node& parent, const std::string& name, std::string_view text, const BoxPicture& picture) const {
        auto& button = parent.AddChild(name).Add<Button>();
        button.size = {0, 150};
        button.flexible = 1;
        Background(button.GetNode(), picture);
        auto& label = Text(button.GetNode(), "label", text, 60, true);
        // Text() made the label fit its content; that is switched off before the label is
        // stretched over the button, so that long text shrinks to the button's box.
        label.Fit(false, false);
        label.Fill({24, 16, 24, 8});
        return button;
    }
};

/// The conveyors popup of the sketch: a header with a title and a close button over a list of cards.
inline Widget& BuildConveyorsPopup(Node& root, const Theme& theme) {
    auto& backdrop = root.AddChild("ConveyorsPopup").Add<ImageWidget>();
    backdrop.Fill();
    backdrop.color = {0x24, 0x36, 0x5E, 110};
    backdrop.catchesTouches = true;

    auto& sheet = backdrop.GetNode().AddChild("sheet").Add<Column>();
    // The sheet hangs on the bottom edge of the backdrop over its full width. A width of -40
    // around a centred pivot leaves 20 on either side, matching the 20 below.
    sheet.anchorMin = {0, 0};
    sheet.anchorMax = {1, 0};
    sheet.pivot = {0.5f, 0};
    sheet.size = {-40, 0};
    sheet.position = {0, 20};
    sheet.fitHeight = true;
    sheet.crossAlign = Align::Stretch;
    sheet.padding = {0, 30, 0, 0};
    theme.Background(sheet.GetNode(), theme.body);

    auto& header = sheet.GetNode().AddChild("header").Add<Widget>();
    header.size = {0, 170};
    theme.Background(header.GetNode(), theme.header);
    theme.Text(header.GetNode(), "title", "Conveyors", 84, true);
    auto& close = header.GetNode().AddChild("closeButton").Add<Button>();
    close.size = {132, 132};
    // Centred on the right-hand side; 132 in a header of 170 leaves 19 above and below.
    close.Anchor({1, 0.5f}, {1, 0.5f}, {-24, 0});
    theme.Background(close.GetNode(), theme.red);
    theme.Text(close.GetNode(), "x", "X", 72, true);

    auto& list = sheet.GetNode().AddChild("list").Add<ScrollView>();
    // The view's height is fixed while the column inside grows with its cards, which is what gives
    // it something to scroll.
    list.size = {0, 1100};
    auto& cards = list.GetNode().AddChild("cards").Add<Column>();
    cards.fitHeight = true;
    cards.crossAlign = Align::Stretch;
    cards.padding = {24, 24, 24, 24};
    cards.spacing = 24;
    for (int i = 1; i <= 3; ++i) {
        auto& card = cards.GetNode().AddChild(fmt::format("Conveyor{}", i)).Add<Column>();
        card.fitHeight = true;
        card.crossAlign = Align::Stretch;
        card.padding = {28, 28, 28, 20};
        card.spacing = 16;
        theme.Background(card.GetNode(), theme.card);
        auto& titleRow = card.GetNode().AddChild("titleRow").Add<Row>();
        titleRow.fitHeight = true;
        theme.Text(titleRow.GetNode(), "title", fmt::format("<b>Conveyor {}</b>", i), 64, false);
        auto& progress = card.GetNode().AddChild("progress").Add<Widget>();
        progress.size = {0, 56};
        auto& bar = progress.GetNode().AddChild("bar").Add<ImageWidget>();
        bar.Fill();
        bar.sprite = &theme.bar.sprite;
        bar.mode = ImageWidget::Mode::Sliced;
        auto& fill = progress.GetNode().AddChild("fill").Add<ImageWidget>();
        fill.sprite = &theme.fill.sprite;
        fill.mode = ImageWidget::Mode::Sliced;
        fill.Fill({6, 6, 6, 6});
        // Pulls the right edge in to a share of the bar's width. The shares are typed in per card,
        // not worked out from the level text.
        fill.anchorMax.x = i == 1 ? 0.72f : i == 2 ? 0.6f : 0.0f;
        // Full borders of 20 + 4 = 24 need 48 units of height, but the inset leaves 56 - 12 = 44.
        // Halved, they need 24.
        fill.borderScale = 0.5f;
        // The formula gives level 18 for the first card and 12 for the second; the third shows a
        // word instead.
        theme
            .Text(progress.GetNode(), "level", i == 3 ? "Locked" : fmt::format("Lvl {}/25", 18 - 6 * (i - 1)), 40, true)
            .Fill();
        auto& stats = card.GetNode().AddChild("stats").Add<Row>();
        stats.fitHeight = true;
        stats.spacing = 40;
        theme.Text(stats.GetNode(), "income", "<sprite=0> 162 <color=#2F9A35><size=75%>+14</size></color>", 48, false);
        theme.Text(stats.GetNode(), "speed", "118.5% <color=#2F9A35><size=75%>+0.3%</size></color>", 48, false);
        auto& buttons = card.GetNode().AddChild("buttons").Add<Row>();
        buttons.size = {0, 150};
        buttons.spacing = 24;
        buttons.crossAlign = Align::Stretch;
        theme.TextButton(buttons.GetNode(), "hardButton", "<size=60%>x5 upgrade</size><br>12 <sprite=1>", theme.gold);
        theme.TextButton(buttons.GetNode(), "softButton", "<i>2.31K</i> <sprite=0>", theme.green);
    }
    return backdrop;
}

/// The share of a rectangle's pixels close to a colour.
inline float Share(const RasterImage& image, const Rect& rect, glm::u8vec4 color) {
    int matching = 0, total = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            // Widened to int first, since a difference of unsigned bytes could not go below zero.
            const glm::ivec4 difference = glm::ivec4(image.At(x, y)) - glm::ivec4(color);
            // The three channel differences are summed and alpha is ignored: 13 + 13 + 13 = 39
            // matches, 20 + 20 + 0 = 40 does not.
            matching += std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b) < 40 ? 1 : 0;
            ++total;
        }
    }
    // An empty rectangle counts no pixels and gives 0 instead of dividing by zero.
    return total ? static_cast<float>(matching) / static_cast<float>(total) : 0;
}
