#pragma once

#include <glm/glm.hpp>

#include "engine/input/input_event.h"
#include "engine/ports/localization.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "platform/ads/house_ads.h"

/// The house ad's full-screen card: the game's name and a line about it, its icon rising over a runway, a bar
/// and five pips that count the seconds down, and a close button at the top right. While it shows it covers the game
/// and takes every touch: a tap on the close button closes it, any other tap is a click on the ad. The consent dialog
/// and the network's status panel are panels over the dimmed game, each with one button that closes it.
class HouseAdCard {
public:
    /// What the card shows, which must outlive it.
    struct Art {
        const Image& icon;   // the game's
        const Image& close;  // the cross on the close button
        const Image& check;  // the tick on the consent dialog's button
        Font& font;
        const Localization& texts;
    };

    HouseAdCard(HouseAds& ads, Art art) : _ads(ads), _art(art) {}

    bool IsShowing() const { return _ads.Showing().has_value() || _ads.IsConsentShowing() || _ads.IsDebuggerShowing(); }
    /// Answers whether the card took the event; it takes them all while it shows.
    bool Take(const InputEvent& event, glm::ivec2 picture);
    /// Adds the card to the flat layer of a frame of `picture` pixels.
    void Draw(DrawList& frame, glm::ivec2 picture) const;

    /// In pixels from the bottom left, as the touches are.
    PixelRect CloseButton(glm::ivec2 picture) const;
    /// The button of the consent dialog and of the status panel.
    PixelRect ConsentButton(glm::ivec2 picture) const;

private:
    /// A panel over the dimmed game with a title and the button that closes it; answers the body's box.
    PixelRect DrawPanel(DrawList& frame, glm::ivec2 picture, const std::string& title) const;
    void DrawConsent(DrawList& frame, glm::ivec2 picture) const;
    void DrawStatus(DrawList& frame, glm::ivec2 picture) const;
    /// One text, shrunk to fit its box if need be, in pixels from the bottom left: white and outlined, or
    /// dark on a light panel.
    void Label(DrawList& frame, const std::string& text, const PixelRect& box, float size, bool dark = false) const;

    HouseAds& _ads;
    Art _art;
    bool _pressedButton = false;  // a tap on a button counts only if it began there
};
