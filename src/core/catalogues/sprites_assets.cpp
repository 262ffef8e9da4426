/*
 * Answers the lookups that can have no sprite, returning null before the catalogue, which throws
 * on a missing key, is asked.
 */
#include "core/catalogues/sprites_assets.h"

#include "core/utils/collections.h"

namespace {
// The enumeration is only forward-declared here, so its member cannot be named and the value is
// cast.
constexpr auto EmptyEffectsTemplate = static_cast<EventEffectsTemplate>(-1);
}

const Sprite* SpritesAssets::GetBossSprite(BossState state) const {
    if (state == BossState::None) return nullptr;
    return bossSprites.Get(state);
}

const Sprite* SpritesAssets::GetIconForEvent(EventEffectsTemplate effects) const {
    if (effects == EmptyEffectsTemplate) return nullptr;
    return effectsIcons.Get(effects);
}

const Sprite* SpritesAssets::GetEmotionForResult(std::optional<EventResult> result) const {
    if (!result) return nullptr;
    return GetRandomElement(emotionsSprites.Get(*result));
}
