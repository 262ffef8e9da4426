#pragma once

#include <optional>

#include "core/ids/object_ids.h"
#include "data/balances/tutorial_data.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

class Button;
class EnchantedButton;
class TutorialDataProxy;

/// The marker on a button a tutorial may point at. While it is on screen the tutorial knows of it; during a
/// step the button can be pressed only where the step allows it (the contract sign button always can), and
/// its presses are reported to the tutorial.
class TutorialTargetView final : public Component {
public:
    TutorialTargetView(TutorialDataProxy& tutorial, UiTargetId targetId) : TargetId(targetId), _tutorial(tutorial) {}

    const UiTargetId TargetId;
    /// The object the button acts on, set by the card or popup that owns it.
    std::optional<ObjectId> Data;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryTrackAction();

    TutorialDataProxy& _tutorial;
    Button* _button = nullptr;  // a plain button, gated by the step
    EnchantedButton* _enchantedButton = nullptr;
    Subscription _addingTimer;  // the registration waits for the next frame
    Subscription _stepsListener;
    Subscription _richClicks;
    Subscription _plainClicks;
    Subscription _tracking;
};
