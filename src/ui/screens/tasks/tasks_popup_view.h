/*
 * Gives the presenter access to the popup's cards and its close event without exposing the widgets
 * themselves.
 */
#pragma once

#include <array>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class TaskCardView;

/// The three task cards by slot, and the close button.
class TasksPopupView final : public ScreenView {
public:
    struct Widgets {
        std::array<TaskCardView*, 3> cards;
        Button& closeButton;
    };
    explicit TasksPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> ClickedClose;

    void OnAwake() override;
    // The slot must be 0 to 2; at() throws std::out_of_range otherwise, also for negatives, which
    // become huge when cast.
    TaskCardView& Card(int slot) const { return *_widgets.cards.at(static_cast<std::size_t>(slot)); }

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
