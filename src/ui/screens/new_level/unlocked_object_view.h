#pragma once

#include <string>
#include <vector>

#include "core/catalogues/sprite_keys.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "engine/scene/component.h"

class ImageWidget;
class Node;
class TextWidget;
class Theme;
struct Sprite;

/// One thing a player level brings: an object, or a whole location.
struct UnlockedItemViewInfo {
    const Sprite* Icon = nullptr;
    std::string Name;
    std::string LevelName;  // the location's title, or empty
};

/// The small card of what a level unlocks, on the new-level screen and the level info popup.
class UnlockedObjectView final : public Component {
public:
    struct Widgets {
        ImageWidget& icon;
        TextWidget& titleText;
        TextWidget& levelTitleText;
    };
    explicit UnlockedObjectView(Widgets widgets) : _widgets(widgets) {}

    void ConfigureView(const UnlockedItemViewInfo& info, Node& parent);

private:
    Widgets _widgets;
};

/// The slots of those cards and their two places: a fixed row for up to three, a list for more.
struct UnlockedCards {
    static constexpr std::size_t ListFrom = 4;

    Node& area;
    Node& fixedParent;
    Node& listParent;
    std::vector<UnlockedObjectView*> slots;

    void SetCards(const std::vector<UnlockedItemViewInfo>& records) const;
};

UnlockedCards BuildUnlockedCards(Node& parent, const Theme& theme, std::size_t slots);
/// The icon of an unlocked object, with the third location's look there.
IconType UnlockedObjectIcon(const ObjectId& id, GameLevelId level);
