#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "core/named_enum.h"

#include "core/big_amount.h"
#include "data/state/game_enums.h"
#include "data/state/game_state_model.h"
#include "engine/random/random.h"

/// Which effects an event's outcome grants; `Empty` grants none.
NAMED_ENUM(EventEffectsTemplate, int, Empty = -1, Id0 = 0, Id1, Id2, Id3, Id4, Id5, Id6, Id7, Id8, Id9, Id10, Id11,
           Id12, Id13, Id14, Id15, Id16, Id17, Id18, Id19, Id20, Id21, Id22);

NAMED_ENUM(JobType, int, TaxInspection = 0, Repairing = 1, LargeOrder = 2, Invest = 3, Training = 4, Defect = 5,
           NewJobPlace = 6);

/// One possible effect of an outcome.
struct EventChoiceData {
    std::string Title2 = "Result Title";
    std::string Description2 = "Result Description";
    EventEffectsTemplate eventEffectsTemplate = EventEffectsTemplate::Empty;
    BigAmount Coefficient;         // a multiplier, or an amount of money for instant effects
    std::int32_t MinutesTime = 0;  // 0 for an instant effect
};

/// One outcome of an answer, with the effects it may grant.
struct EventAnswerVariant {
    std::string ResultDescription1;
    std::vector<EventChoiceData> Effects;

    /// The effect at `index`; past the end, an effect that grants nothing.
    EventChoiceData GetEffect(int index) const {
        if (index < 0 || index >= static_cast<int>(Effects.size())) return {};
        return Effects[static_cast<std::size_t>(index)];
    }
    int GetRandomEffectIndex() const { return Random::Shared().Range(0, static_cast<int>(Effects.size())); }
};

struct SingleEventData {
    EventId Id = EventId::None;
    std::string Title = "Title";
    std::string ResultTitle;
    std::string Description;
    std::string HowItWorkDescription;
    JobType jobType = JobType::TaxInspection;
    std::string PositiveActionText;
    std::string NegativeActionText;
    double RequestedPaymentMultiplier = 0;  // the price of the request, in gold-bar prices
    std::vector<EventAnswerVariant> NegativeVariants;
    std::vector<EventAnswerVariant> PositiveVariants;
    // A follow-up is indexed like its main array: the follow-up of variant i is post variant i.
    std::vector<EventAnswerVariant> PostNegativeVariants;
    std::vector<EventAnswerVariant> PostPositiveVariants;
};

/// The answer to `result` drawn at random: a variant of its array and an effect of that variant.
inline ChoiceModel GetRandomAnswerIndex(const SingleEventData& event, EventResult result) {
    const auto& variants = result == EventResult::Positive ? event.PositiveVariants : event.NegativeVariants;
    ChoiceModel choice{.mainResult = result};
    choice.choiceIndex = Random::Shared().Range(0, static_cast<int>(variants.size()));
    choice.variantIndex = variants.at(static_cast<std::size_t>(choice.choiceIndex)).GetRandomEffectIndex();
    return choice;
}

struct EventsData {
    std::vector<SingleEventData> Events;
};
