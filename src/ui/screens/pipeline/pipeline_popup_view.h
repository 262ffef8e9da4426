#pragma once

#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/pipeline/pipeline_item_card_view.h"

class Button;
class ScrollView;

/// The conveyor, loader or truck popup: a scrolling column of cards, one per object, and a close button.
class PipelinePopupView final : public ScreenView {
public:
    struct Widgets {
        ScrollView& scroll;
        Button& closeButton;
        std::vector<PipelineItemCardView*> cards;  // in the order of the kind's ids
    };
    explicit PipelinePopupView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> ClickedCloseButton;

    PipelineItemCardView& Card(std::size_t index) const { return *_widgets.cards.at(index); }
    /// While a finger holds an upgrade button the list stays still, so the hold is not taken for a drag.
    void ChangeHoldStatus(bool holding);
    void TryToScrollToTop();
    void TryToScrollToBottom();
    void SetIsScrollEnabled(bool enabled);
    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
