#pragma once

#include <array>
#include <string>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class ImageWidget;
class TextWidget;
class Theme;

/// The reputation of the moment and the three bonuses it gives.
struct ReputationPopupViewInfo {
    int Reputation = 1;
    int MaxReputation = 5;
    double BonusMoney = 1;  // the income multiplier
    double RareContractsChance = 0;
    double LegendaryContractsChance = 0;
};

/// "+25%" for 0.25, "-10%" for -0.1: a signed whole percentage.
std::string SignedPercent(double value);

/// Explains the rating stars: the level out of five and what it adds to income and to the chances of epic and
/// legendary contracts.
class RatingInfoPopupView final : public ScreenView {
public:
    struct Widgets {
        Button& closeButton;
        Button& overlayButton;
        TextWidget& ratingText;
        TextWidget& maxRatingText;
        TextWidget& bonusMoneyText;
        TextWidget& rareContractsChanceText;
        TextWidget& legendaryContractsChanceText;
        std::array<ImageWidget*, 5> stars;
        ImageWidget& incomeArrowImage;
    };
    RatingInfoPopupView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    Subject<> CloseClicked;

    void ConfigureView(const ReputationPopupViewInfo& info);

    void OnAwake() override;

private:
    void ConfigurePercentsValue(TextWidget& text, double value) const;

    Widgets _widgets;
    const Theme& _theme;
    Subscriptions _subscriptions;
};
