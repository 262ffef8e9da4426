#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "core/named_enum.h"

#include "core/big_amount.h"
#include "data/state/game_enums.h"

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

    /// The effect at `index`; throws past the end.
    const EventChoiceData& GetEffect(int index) const { return Effects.at(static_cast<std::size_t>(index)); }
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

struct EventsData {
    std::vector<SingleEventData> Events;
};
