/*
 * Declares the popup's view, its presenter and the function that builds both. The view knows just
 * widgets and a close subject; the presenter reads the data proxies and pushes the level and card
 * records into the view.
 */
#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/new_level/unlocked_object_view.h"

class Button;
class ConveyorsDataProxy;
class LevelsDataProxy;
class LoadersDataProxy;
class PlayerLevelDataProxy;
class TextWidget;
class Theme;
class TruckParkingsDataProxy;

// Read-only references, copied into the presenter; the proxies themselves must outlive it.
struct LevelUpInfoPopupServices {
    const PlayerLevelDataProxy& playerLevel;
    const LevelsDataProxy& levels;
    const LoadersDataProxy& loaders;
    const ConveyorsDataProxy& conveyors;
    const TruckParkingsDataProxy& trucks;
};

/// What the player runs on this location: the furthest conveyor, loader and truck unlocked, and the two rooms,
/// under the player's level, which it follows while open.
class LevelUpInfoPopupView final : public ScreenView {
public:
    struct Widgets {
        Button& closeButton;
        Button& closeOverlay;
        TextWidget& levelText;
        // Held by value, unlike the widgets above, so the builder moves it in.
        UnlockedCards cards;
    };
    explicit LevelUpInfoPopupView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> CloseButtonClicked;

    void SetLevel(int level);
    // Const because it changes the cards' widgets and not the view's own members.
    void SetCards(const std::vector<UnlockedItemViewInfo>& records) const { _widgets.cards.SetCards(records); }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};

class LevelUpInfoPopupPresenter final : public ScreenPresenter {
public:
    LevelUpInfoPopupPresenter(LevelUpInfoPopupServices services, const Theme& theme) : _s(services), _theme(theme) {}

    void OnAwake() override;

private:
    void OnShowScreen();

    LevelUpInfoPopupServices _s;
    const Theme& _theme;
    // Null until OnAwake finds the view on the same node.
    LevelUpInfoPopupView* _view = nullptr;
    Subscriptions _subscriptions;
};

void BuildLevelUpInfoPopup(Node& root, const Theme& theme, LevelUpInfoPopupServices services);
