#pragma once

#include "core/catalogues/sprites_assets.h"

/// The picture of an icon type; until the art has one, a stand-in of the theme.
inline const Sprite* IconOr(const SpritesAssets& sprites, IconType icon, const Sprite& standIn) {
    for (const auto& entry : sprites.icons.Entries())
        if (entry.key == icon && entry.value) return entry.value;
    return &standIn;
}
