#pragma once

#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/welcome_back/level_card_view.h"

class Button;
class TextWidget;

/// The welcome-back and locations popup: a title and one card per location, top to bottom.
class WelcomeBackPopupView final : public ScreenView {
public:
    struct Widgets {
        TextWidget& titleText;
        std::vector<Button*> closeButtons;
        std::vector<LevelCardView*> cards;  // one per location, in the order of the locations
    };
    explicit WelcomeBackPopupView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> ClickedClose;

    void SetTitle(std::string_view text);
    LevelCardView& Card(GameLevelId level) const { return *_widgets.cards.at(static_cast<std::size_t>(level)); }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
