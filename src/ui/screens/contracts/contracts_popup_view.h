/*
 * Gives the contracts popup's presenter access to the cards by truck and to close clicks, without
 * exposing the button itself.
 */
#pragma once

#include <array>

#include "core/ids/object_ids.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class ContractCardView;

/// The three trucks' cards, top to bottom, and the close button.
class ContractsPopupView final : public ScreenView {
public:
    struct Widgets {
        // Pointers, since an array cannot hold references; `Card` dereferences them, so no entry
        // may be null.
        std::array<ContractCardView*, 3> cards;  // by truck
        Button& closeButton;
    };
    explicit ContractsPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> ClickedCloseButton;

    void OnAwake() override;
    ContractCardView& Card(TruckId truck) const { return *_widgets.cards.at(static_cast<std::size_t>(truck)); }

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
