/*
 * Checks how sprite lookups treat their tables: a key must match exactly one entry or the icon
 * lookup throws. Keys that stand for nothing give a null sprite without a search, and a result's
 * emotion is drawn at random from the faces listed for it. The tests fill the tables directly and
 * compare only addresses, so no image is needed.
 */
#include "core/catalogues/sprites_assets.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"

// The catalogue only names these keys; their floors declare their members.
enum class EventResult : int { Bribe = 0, Positive = 1, Negative = 2 };
enum class EventEffectsTemplate : int { Empty = -1, Id0 = 0 };

namespace {
// Sprites are only compared by address here.
const Sprite* Fake(int n) {
    // Addresses lie 16 bytes apart from 0x1000, so Fake(2) is 0x1020. They are distinct and not
    // null for the numbers used here, but must not be dereferenced.
    return reinterpret_cast<const Sprite*>(static_cast<std::uintptr_t>(0x1000 + n * 16));
}
}  // namespace

TEST(Catalogue, TakesTheOneEntryOfAKey) {
    SpritesAssets sprites;
    sprites.icons = {{{IconType::Lock, Fake(1)}, {IconType::Gold, Fake(2)}, {IconType::Gold, Fake(3)}}};
    EXPECT_EQ(sprites.GetIcon(IconType::Lock), Fake(1));
    EXPECT_THROW(sprites.GetIcon(IconType::Gold), std::out_of_range);  // two entries
    EXPECT_THROW(sprites.GetIcon(IconType::Star), std::out_of_range);  // none
}

TEST(Catalogue, NoneAndEmptyAreNeverLookedUp) {
    SpritesAssets sprites;
    // None has an entry here, so a null answer shows that the table was not used.
    sprites.bossSprites = {{{BossState::None, Fake(1)}, {BossState::Like, Fake(2)}}};
    sprites.effectsIcons = {{{EventEffectsTemplate::Empty, Fake(3)}, {EventEffectsTemplate::Id0, Fake(4)}}};
    EXPECT_EQ(sprites.GetBossSprite(BossState::None), nullptr);
    EXPECT_EQ(sprites.GetBossSprite(BossState::Like), Fake(2));
    EXPECT_EQ(sprites.GetIconForEvent(EventEffectsTemplate::Empty), nullptr);
    EXPECT_EQ(sprites.GetIconForEvent(EventEffectsTemplate::Id0), Fake(4));
}

TEST(Catalogue, EmotionsArePickedAtRandomFromTheResultsFaces) {
    Engine engine({.seed = 11});
    SpritesAssets sprites;
    sprites.emotionsSprites = {{{EventResult::Positive, {Fake(1), Fake(2), Fake(3)}}, {EventResult::Negative, {}}}};
    std::set<const Sprite*> seen;
    // With an even draw, 60 picks would miss one of the three faces less than once in a billion
    // runs.
    for (int i = 0; i < 60; ++i) seen.insert(sprites.GetEmotionForResult(EventResult::Positive));
    EXPECT_EQ(seen, (std::set<const Sprite*>{Fake(1), Fake(2), Fake(3)}));
    EXPECT_EQ(sprites.GetEmotionForResult(std::nullopt), nullptr);
    EXPECT_EQ(sprites.GetEmotionForResult(EventResult::Negative), nullptr);
}
