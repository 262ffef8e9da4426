/*
 * Passes data into the main screen's widgets through setters and sends button clicks out through
 * subjects, without deciding what either means. The setters format the values and switch nodes on
 * and off. The boost's countdown is the one part that runs by itself between calls, on a timer
 * that the view owns.
 */
#include "ui/screens/main/main_screen_view.h"

#include <fmt/core.h>

#include <cmath>

#include "core/utils/throttle.h"
#include "core/utils/time_texts.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/text_material.h"

std::string EnergyPercentText(const BigAmount& used, const BigAmount& total) {
    // A new game has no power room yet: with nothing available the share is zero, not a division by zero.
    if (!(total > BigAmount())) return "0%";
    // The percent is cut, not rounded, so 2 of 3 reads 66%. It is not capped either: 3 of 2 reads
    // 150%.
    const double percent = std::trunc((used / total).ToDouble() * 100);
    // Converting an infinite or undefined double to an integer is undefined behaviour, so such a
    // result becomes 0 first.
    return fmt::format("{}%", std::isfinite(percent) ? static_cast<long long>(percent) : 0);
}

void MainScreenView::OnAwake() {
    const auto bind = [this](Button& button, const Subject<>& event) {
        // The capture refers to the member subject itself, not to bind's parameter, so it stays
        // valid after bind returns.
        _subscriptions.Add(ActionWithThrottle(button.Clicked, [&event] { event.Publish(); }));
    };
    bind(_widgets.levelBarButton, LevelBarClicked);
    bind(_widgets.cheatsButton, CheatsClicked);
    bind(_widgets.ratingBarButton, RatingBarClicked);
    bind(_widgets.energyButton, EnergyButtonClicked);
    bind(_widgets.instantCashButton, InstantCashClicked);
    bind(_widgets.incomeBoostButton, IncomeBoostClicked);
    bind(_widgets.locationsButton, LocationsClicked);
    bind(_widgets.contractsButton, ContractsClicked);
    bind(_widgets.tasksButton, TasksButtonClicked);
    bind(_widgets.shopButton, ShopClicked);
    bind(_widgets.settingsButton, SettingsClicked);
}

void MainScreenView::SetDollars(const BigAmount& amount) {
    // Rounding down keeps the counter from showing more than the player owns.
    _widgets.dollarsText.SetText(amount.ToText(AmountRounding::Down));
}

void MainScreenView::SetGold(const BigAmount& amount) {
    _widgets.goldText.SetText(amount.ToText(AmountRounding::Down));
}

void MainScreenView::SetLevel(int level) {
    _widgets.playerLevelText.SetText(fmt::format("{}", level));
}

void MainScreenView::SetExperience(std::int64_t experience, std::int64_t required, bool isMax) {
    // With 30 of 120 the bar stands at 0.25. At the maximum level it is full whatever the numbers,
    // and a requirement of zero gives an empty bar instead of a division by zero.
    const float fraction =
        isMax ? 1.0f : (required > 0 ? static_cast<float>(experience) / static_cast<float>(required) : 0.0f);
    _widgets.experienceProgress.SetValue(fraction, false);
    _widgets.experienceText.SetText(isMax ? "MAX" : fmt::format("{}/{}", experience, required));
}

void MainScreenView::SetLastSecondsIncome(const BigAmount& amount, int trackingSeconds) {
    _widgets.incomeInTimeText.SetText(fmt::format("+{}/{}<size=26>s</size>", amount.ToText(), trackingSeconds));
}

void MainScreenView::SetEnergy(const BigAmount& used, const BigAmount& total) {
    _widgets.energyText.SetText(EnergyPercentText(used, total));
}

void MainScreenView::SetIsLowEnergy(bool isLow) {
    (isLow ? _widgets.energyLow : _widgets.energyNormal).ApplyTo(_widgets.energyText.EditStyle());
}

void MainScreenView::SetTitle(std::string_view text) {
    _widgets.titleText.SetText(text);
}

void MainScreenView::SetIsCheatsActive(bool active) {
    _widgets.cheatsButton.GetNode().SetActive(active);
}

void MainScreenView::ConfigureForTutorial(bool noTutorial) {
    // The flag says that no tutorial runs, so true shows these groups and false hides them.
    for (Node* node : _widgets.tutorialDependObjects) node->SetActive(noTutorial);
}

void MainScreenView::SetIsTasksBadgeActive(const std::optional<std::string>& text) {
    _widgets.tasksButtonBadge.SetActive(text.has_value());
    if (text) _widgets.tasksBadgeText.SetText(*text);
}

void MainScreenView::ShowIncomeBadge(const std::optional<std::string>& text) {
    if (text) _widgets.incomeBadgeText.SetText(*text);
    _widgets.incomeBadge.SetActive(text.has_value());
}

void MainScreenView::ShowContractsBadge(bool show) {
    _widgets.contractsButtonBadge.SetActive(show);
}

void MainScreenView::ConfigureIncomeBoostButton(std::optional<std::int64_t> remainSeconds) {
    // The previous countdown ends first, otherwise two timers would write to the same label.
    _timer = Subscription();
    _widgets.incomeBoostButtonInactiveContent.SetActive(!remainSeconds);
    _widgets.incomeBoostButtonActiveContent.SetActive(remainSeconds.has_value());
    if (!remainSeconds) return;
    // The timer holds its own copy of tick, so the count is shared between the copies through a
    // pointer.
    auto remaining = std::make_shared<std::int64_t>(*remainSeconds);
    const auto tick = [this, remaining] {
        // Starting from 2, the label shows 2, 1 and 0 a second apart, and the tick after that
        // brings the offer back.
        if (*remaining < 0) {
            ConfigureIncomeBoostButton(std::nullopt);
            return;
        }
        _widgets.incomeBoostButtonTimer.SetText(GenerateTimeText(*remaining));
        --*remaining;
    };
    tick();
    // A start at 0 leaves -1 after the first tick, yet the countdown is still visible and needs
    // one more tick to close. A negative start has already switched to the offer, so no timer is
    // made.
    if (*remaining >= 0 || _widgets.incomeBoostButtonActiveContent.IsActiveSelf()) {
        _timer = Engine::Current().ScaledTimers().Every(1, tick);
    }
}
