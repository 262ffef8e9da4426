/*
 * Draws the ad card, the consent dialog and the status panel as flat quads and labels over the
 * game's frame, and turns touches on them into calls on the ads service. That service holds what
 * is showing, and both drawing and touch handling ask it afresh each time; the card itself
 * remembers only whether the current press began on the button. Sizes are multiples of one unit
 * taken from the picture, with y running upwards. Later quads are meant to cover earlier ones, so
 * backgrounds and outlines are added first.
 */
#include "app/house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "core/utils/translation.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_drawing.h"

namespace {

// The rewarded-ad colours of the interface.
constexpr glm::u8vec4 AdDark{0x73, 0x40, 0xC0, 0xFF};
constexpr glm::u8vec4 AdLight{0xA8, 0x6A, 0xF0, 0xFF};
constexpr glm::u8vec4 Gold{0xFF, 0xC9, 0x31, 0xFF};
constexpr glm::u8vec4 GoldLip{0xDB, 0x8A, 0x12, 0xFF};
constexpr glm::u8vec4 Close{0xF0, 0x60, 0x4F, 0xFF};
constexpr glm::u8vec4 CloseLip{0xB9, 0x34, 0x28, 0xFF};
constexpr glm::u8vec4 White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr glm::u8vec4 Outline{0x24, 0x36, 0x5E, 0xFF};
constexpr glm::u8vec4 Dim{0x24, 0x36, 0x5E, 0xB0};
constexpr glm::u8vec4 PanelBody{0xD7, 0xEE, 0xF8, 0xFF};
constexpr glm::u8vec4 PanelHeader{0x3D, 0x7D, 0xD8, 0xFF};
constexpr glm::u8vec4 Green{0x5F, 0xD0, 0x46, 0xFF};
constexpr glm::u8vec4 GreenLip{0x2F, 0x9A, 0x35, 0xFF};

/// The unit of the card's layout: a hundredth of the picture's shorter side.
float Unit(glm::ivec2 picture) {
    return static_cast<float>(std::min(picture.x, picture.y)) / 100.0f;
}

void Box(DrawList& frame, float x, float y, float width, float height, glm::u8vec4 color) {
    const FlatVertex corners[4] = {
        {{x, y}, {0, 0}, color},
        {{x + width, y}, {1, 0}, color},
        {{x + width, y + height}, {1, 1}, color},
        {{x, y + height}, {0, 1}, color},
    };
    frame.AddQuad(nullptr, {}, corners);
}

/// A picture upright in the flat layer, whose rows run from the top.
void Picture(DrawList& frame, const Image& image, float x, float y, float size) {
    // The second texture coordinate runs against y: the bottom corners take 1 and the top ones 0,
    // or the image would stand on its head.
    const FlatVertex corners[4] = {
        {{x, y}, {0, 1}, White},
        {{x + size, y}, {1, 1}, White},
        {{x + size, y + size}, {1, 0}, White},
        {{x, y + size}, {0, 0}, White},
    };
    frame.AddQuad(&image, {}, corners);
}

bool Inside(const PixelRect& rect, glm::vec2 at) {
    return at.x >= rect.x && at.x <= rect.x + rect.width && at.y >= rect.y && at.y <= rect.y + rect.height;
}

}  // namespace

// On a 1080 by 1920 picture the unit is 10.8, which gives a square of 129.6 pixels at (907.2,
// 1747.2), 4 units in from the top and right edges. Drawing and touch handling share this
// rectangle, so moving it here moves both.
PixelRect HouseAdCard::CloseButton(glm::ivec2 picture) const {
    const float u = Unit(picture);
    const float size = 12 * u;
    return {static_cast<float>(picture.x) - size - 4 * u, static_cast<float>(picture.y) - size - 4 * u, size, size};
}

// The text wraps and may shrink to half of `size` to fit the box. The layout must be filled first,
// because both preparing the glyphs and drawing them read it.
void HouseAdCard::Label(DrawList& frame, const std::string& text, const PixelRect& box, float size, bool dark) const {
    std::vector<TextElement> elements;
    ParsePlainText(text, elements);
    TextStyle style;
    style.font = &_art.font;
    style.size = size;
    style.minSize = size / 2;
    style.shrinkToFit = true;
    style.wrap = true;
    style.outlineWidth = dark ? 0 : 0.12f;
    if (dark) style.color = Outline;
    TextLayout layout;
    LayoutText(elements, style, {box.width, box.height}, layout);
    PrepareGlyphs(layout, style, 1);
    DrawText(frame, {}, layout, style, {box.x, box.y}, glm::vec2(1), 1, 1);
}

PixelRect HouseAdCard::ConsentButton(glm::ivec2 picture) const {
    const float u = Unit(picture);
    return {static_cast<float>(picture.x) / 2 - 20 * u, static_cast<float>(picture.y) / 2 - 30 * u, 40 * u, 14 * u};
}

// Only the first finger acts, but every event is swallowed while something shows, so the game
// beneath never sees it. When nothing shows, a remembered press is dropped, so it cannot count
// towards a later card.
bool HouseAdCard::Take(const InputEvent& event, glm::ivec2 picture) {
    if (!IsShowing()) {
        _pressedButton = false;
        return false;
    }
    const bool ad = _ads.Showing().has_value();  // the ad stays above the dialog
    const bool onButton = Inside(ad ? CloseButton(picture) : ConsentButton(picture), event.position);
    if (event.type == InputEvent::Type::FingerDown && event.finger == 0) _pressedButton = onButton;
    if (event.type == InputEvent::Type::FingerUp && event.finger == 0) {
        // A button needs both the press and the lift on it. A press that slides off does nothing,
        // while one that began elsewhere counts as a click on the ad, even if it lifts on the
        // button. Outside the button the two panels ignore taps.
        if (_pressedButton && onButton) {
            if (ad) {
                _ads.Close();
            } else if (_ads.IsConsentShowing()) {
                _ads.CloseConsent();
            } else {
                _ads.CloseDebugger();
            }
        } else if (!_pressedButton && ad) {
            _ads.Click();
        }
        _pressedButton = false;
    }
    // The lift that closes the card is taken as well, although nothing may be showing any more.
    return true;
}

PixelRect HouseAdCard::DrawPanel(DrawList& frame, glm::ivec2 picture, const std::string& title) const {
    const float u = Unit(picture);
    const auto width = static_cast<float>(picture.x), height = static_cast<float>(picture.y);
    Box(frame, 0, 0, width, height, Dim);
    const float panelWidth = 80 * u, panelHeight = 70 * u;
    // The panel's bottom lies 40 units below the middle of the picture and the button's 30 below,
    // so the button fills the panel from 10 to 24 units up. The button is placed from the picture,
    // not from the panel: a change to either must keep them together.
    const float x = (width - panelWidth) / 2, y = (height - panelHeight) / 2 - 5 * u;
    Box(frame, x - u, y - u, panelWidth + 2 * u, panelHeight + 2 * u, Outline);
    Box(frame, x, y, panelWidth, panelHeight, PanelBody);
    Box(frame, x, y + panelHeight - 14 * u, panelWidth, 14 * u, PanelHeader);
    Label(frame, title, {x + 2 * u, y + panelHeight - 13 * u, panelWidth - 4 * u, 12 * u}, 8 * u);
    const auto button = ConsentButton(picture);
    // The darker box reaches one unit lower than the button and shows as a lip beneath it; the lip
    // is not part of the touch area.
    Box(frame, button.x, button.y - u, button.width, button.height + u, GreenLip);
    Box(frame, button.x, button.y, button.width, button.height, Green);
    const float tick = button.height * 0.8f;
    Picture(frame, _art.check, button.x + (button.width - tick) / 2, button.y + button.height * 0.1f, tick);
    // The body spans 27 to 54 units up the panel, between the button's top at 24 and the header's
    // bottom at 56.
    return {x + 4 * u, y + 27 * u, panelWidth - 8 * u, 27 * u};
}

void HouseAdCard::DrawConsent(DrawList& frame, glm::ivec2 picture) const {
    const float u = Unit(picture);
    const auto body = DrawPanel(frame, picture, GetTranslation(_art.texts, "ConsentTitle"));
    Picture(frame, _art.icon, body.x, body.y + 3 * u, 20 * u);
    Label(frame, GetTranslation(_art.texts, "ConsentText"), {body.x + 23 * u, body.y, body.width - 23 * u, body.height},
          5 * u, true);
}

void HouseAdCard::DrawStatus(DrawList& frame, glm::ivec2 picture) const {
    const float u = Unit(picture);
    const auto body = DrawPanel(frame, picture, GetTranslation(_art.texts, "AdsStatusTitle"));
    const auto lines = _ads.Status();
    // The lines share the body's height equally, from the top down: three lines get 9 units each,
    // and the first starts 18 units above the body's bottom. Many lines therefore mean smaller
    // text.
    const float lineHeight = body.height / static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = body.y + body.height - lineHeight * static_cast<float>(i + 1);
        Label(frame, lines[i], {body.x, top, body.width, lineHeight}, 4.5f * u, true);
    }
}

void HouseAdCard::Draw(DrawList& frame, glm::ivec2 picture) const {
    const auto card = _ads.Showing();
    // The ad comes first, then the consent dialog, then the status panel. `Take` picks in the same
    // order, and the two must agree, or a tap would close something other than what is drawn.
    if (!card) {
        if (_ads.IsConsentShowing()) {
            DrawConsent(frame, picture);
        } else if (_ads.IsDebuggerShowing()) {
            DrawStatus(frame, picture);
        }
        return;
    }
    const float u = Unit(picture);
    const auto width = static_cast<float>(picture.x), height = static_cast<float>(picture.y);

    Box(frame, 0, 0, width, height, AdDark);
    // Clouds drifting the other way, and the runway the jet has left.
    const float drift = static_cast<float>(card->secondsLeft / HouseAds::CardSeconds) * 20 * u;
    for (int cloud = 0; cloud < 4; ++cloud) {
        const float x = width * (0.1f + 0.27f * static_cast<float>(cloud)) - 10 * u + drift;
        // The factor runs 0, 3, 2, 1 over the four clouds, which staggers their heights.
        const float y = height * (0.5f + 0.045f * static_cast<float>((cloud * 3) % 4));
        Box(frame, x, y, 24 * u, 5 * u, AdLight);
        Box(frame, x + 5 * u, y + 5 * u, 12 * u, 4 * u, AdLight);
    }
    Box(frame, 0, 44 * u, width, 12 * u, Outline);
    for (int dash = 0; (4 + 16 * static_cast<float>(dash)) * u < width; ++dash) {
        Box(frame, (4 + 16 * static_cast<float>(dash)) * u, 49.5f * u, 8 * u, 1.5f * u, White);
    }
    // The game's icon rises over the runway as the seconds pass.
    const float done = static_cast<float>(1.0 - card->secondsLeft / HouseAds::CardSeconds);
    const float iconSize = 50 * u;
    Picture(frame, _art.icon, (width - iconSize) / 2, height * (0.33f + 0.08f * done), iconSize);

    Label(frame, GetTranslation(_art.texts, "HouseAdTitle"), {8 * u, height - 40 * u, width - 16 * u, 18 * u}, 16 * u);
    Label(frame, GetTranslation(_art.texts, "HouseAdLine"), {10 * u, height - 62 * u, width - 20 * u, 20 * u}, 8 * u);
    // Rounds up, so 2.4 seconds left reads as 3. The small subtraction keeps a rounding error just
    // above a whole second, such as 3.0000001, from reading as 4.
    const int seconds = static_cast<int>(std::ceil(card->secondsLeft - 1e-6));
    Label(frame,
          card->watched ? GetTranslation(_art.texts, "HouseAdRewarded")
                        : GetTranslation(_art.texts, "HouseAdCountdown", seconds),
          {10 * u, 38 * u, width - 20 * u, 10 * u}, 7 * u);

    // The countdown: five pips, one going out each second, over a bar that empties.
    const float barWidth = width - 24 * u;
    Box(frame, 12 * u, 18 * u, barWidth, 6 * u, Outline);
    Box(frame, 13 * u, 19 * u, (barWidth - 2 * u) * (1 - done), 4 * u, Gold);
    for (int pip = 0; pip < 5; ++pip) {
        // The row is centred: the first pip starts 23 units left of the middle and the last ends
        // 23 units right of it.
        const float x = width / 2 + (static_cast<float>(pip) - 2.5f) * 10 * u + 2 * u;
        Box(frame, x, 30 * u, 6 * u, 6 * u, Outline);
        // With 3 seconds left the first three pips are bright and the last two dark, so they go
        // out from the right.
        Box(frame, x + u, 31 * u, 4 * u, 4 * u, pip < seconds ? Gold : GoldLip);
    }

    const auto button = CloseButton(picture);
    Box(frame, button.x, button.y - u, button.width, button.height + u, CloseLip);
    Box(frame, button.x, button.y, button.width, button.height, Close);
    const float inset = button.width * 0.15f;
    Picture(frame, _art.close, button.x + inset, button.y + inset, button.width - 2 * inset);
}
