#pragma once

#include <glm/glm.hpp>

#include "engine/input/input_event.h"
#include "engine/render/draw_list.h"
#include "platform/ads/house_ads.h"

/// The house ad's full-screen card: the ad's colours with the game's icon rising across them, a bar and five pips
/// that count the seconds down, and a close button at the top right. While it shows it covers the game and
/// takes every touch: a tap on the close button closes it, any other tap is a click on the ad. The consent
/// dialog is a panel over the dimmed game with one button that closes it.
class HouseAdCard {
public:
    /// The pictures the card shows, which must outlive it.
    struct Pictures {
        const Image& icon;   // the game's
        const Image& close;  // the cross on the close button
        const Image& check;  // the tick on the consent dialog's button
    };

    HouseAdCard(HouseAds& ads, Pictures pictures) : _ads(ads), _pictures(pictures) {}

    bool IsShowing() const { return _ads.Showing().has_value() || _ads.IsConsentShowing(); }
    /// Answers whether the card took the event; it takes them all while it shows.
    bool Take(const InputEvent& event, glm::ivec2 picture);
    /// Adds the card to the flat layer of a frame of `picture` pixels.
    void Draw(DrawList& frame, glm::ivec2 picture) const;

    /// In pixels from the bottom left, as the touches are.
    PixelRect CloseButton(glm::ivec2 picture) const;
    PixelRect ConsentButton(glm::ivec2 picture) const;

private:
    void DrawConsent(DrawList& frame, glm::ivec2 picture) const;

    HouseAds& _ads;
    Pictures _pictures;
    bool _pressedButton = false;  // a tap on a button counts only if it began there
};
