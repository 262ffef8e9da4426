/*
 * Shows a snapshot of the reputation as gold and empty stars, a level out of the maximum and
 * coloured percentages. ConfigureView sets all of them anew, so it can be called at each showing.
 * The close button and the overlay both end in CloseClicked.
 */
#include "ui/screens/rating_info/rating_info_popup_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

std::string SignedPercent(double value) {
    // Rounds to the nearest whole percent: 0.126 gives "+13%". A minus comes with the number
    // itself, so only the plus is added.
    const long percent = std::lround(value * 100);
    return fmt::format("{}{}%", value >= 0 ? "+" : "", percent);
}

void RatingInfoPopupView::OnAwake() {
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { CloseClicked.Publish(); });
    _subscriptions += _widgets.overlayButton.Clicked.Subscribe([this] { CloseClicked.Publish(); });
}

void RatingInfoPopupView::ConfigureView(const ReputationPopupViewInfo& info) {
    // How many levels one star stands for: 5 / 5 = 1. The lower limit of 1 avoids a division by
    // zero when the maximum is below the number of stars.
    const int perStar = std::max(1, info.MaxReputation / static_cast<int>(_widgets.stars.size()));
    int left = info.Reputation;
    for (ImageWidget* star : _widgets.stars) {
        // `left` is what remains for this star and those after it. At level 3 it runs 3, 2, 1, 0,
        // -1, which gives three gold stars and two empty ones. A partly earned star stays empty.
        const float fill = left < perStar ? static_cast<float>(left) / static_cast<float>(perStar) : 1.0f;
        star->sprite = fill >= 1 ? &_theme.Icons().starGold : &_theme.Icons().starEmpty;
        left -= perStar;
    }
    _widgets.ratingText.SetText(std::to_string(info.Reputation));
    _widgets.maxRatingText.SetText(fmt::format("/{}", info.MaxReputation));
    // Turns the multiplier into a change against 1: 1.25 shows as "+25%" and 0.9 as "-10%". The
    // two chances are fractions already.
    const double income = std::abs(info.BonusMoney) - 1;
    ConfigurePercentsValue(_widgets.bonusMoneyText, income);
    ConfigurePercentsValue(_widgets.rareContractsChanceText, info.RareContractsChance);
    ConfigurePercentsValue(_widgets.legendaryContractsChanceText, info.LegendaryContractsChance);
    // The arrow tells whether the rating raises or lowers income.
    _widgets.incomeArrowImage.sprite = &_theme.Icons().arrowUp;
    // Only the tint follows the sign; a multiplier of exactly 1 gives 0 and keeps the white one.
    _widgets.incomeArrowImage.color = income >= 0 ? glm::u8vec4{255, 255, 255, 255} : glm::u8vec4{240, 96, 79, 255};
}

void RatingInfoPopupView::ConfigurePercentsValue(TextWidget& text, double value) const {
    text.SetText(SignedPercent(value));
    _theme.Material(value >= 0 ? TextMaterialType::Green : TextMaterialType::Red).ApplyTo(text.EditStyle());
}
