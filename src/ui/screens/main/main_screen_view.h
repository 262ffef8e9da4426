#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/big_amount.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class Node;
class Slider;
class TextWidget;
class Widget;
class RatingBarView;
struct TextMaterial;

/// The heads-up display over the factory: counters, level, stars, energy, the location's name, and the
/// buttons to the other screens. Widgets in, button events out.
class MainScreenView final : public ScreenView {
public:
    struct Widgets {
        TextWidget& dollarsText;
        TextWidget& goldText;
        TextWidget& energyText;
        TextWidget& titleText;
        TextWidget& incomeInTimeText;
        TextWidget& playerLevelText;
        TextWidget& experienceText;
        TextWidget& incomeBoostButtonTimer;
        TextWidget& tasksBadgeText;
        TextWidget& incomeBadgeText;
        Slider& experienceProgress;
        Button& levelBarButton;
        Button& cheatsButton;
        Button& ratingBarButton;
        Button& energyButton;
        Button& instantCashButton;
        Button& incomeBoostButton;
        Button& locationsButton;
        Button& contractsButton;
        Button& tasksButton;
        Button& shopButton;
        Button& settingsButton;
        Node& incomeBoostButtonInactiveContent;
        Node& incomeBoostButtonActiveContent;
        Node& contractsButtonBadge;
        Node& tasksButtonBadge;
        Node& incomeBadge;
        std::vector<Node*> tutorialDependObjects;
        Widget& dollarsTransform;
        Widget& goldTransform;
        Widget& experienceTransform;
        RatingBarView& ratingBarView;
        Widget& badgesParent;
        const TextMaterial& energyNormal;
        const TextMaterial& energyLow;
    };
    explicit MainScreenView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> LevelBarClicked, TasksButtonClicked, RatingBarClicked, IncomeBoostClicked, InstantCashClicked,
        ContractsClicked, EnergyButtonClicked, CheatsClicked, LocationsClicked, ShopClicked, SettingsClicked;

    const Widgets& GetWidgets() const { return _widgets; }

    void SetDollars(const BigAmount& amount);
    void SetGold(const BigAmount& amount);
    void SetLevel(int level);
    void SetExperience(std::int64_t experience, std::int64_t required, bool isMax);
    void SetLastSecondsIncome(const BigAmount& amount, int trackingSeconds);
    void SetEnergy(const BigAmount& used, const BigAmount& total);
    void SetIsLowEnergy(bool isLow);
    void SetTitle(std::string_view text);
    void SetIsCheatsActive(bool active);
    void ConfigureForTutorial(bool noTutorial);
    /// Shown exactly when there is a text.
    void SetIsTasksBadgeActive(const std::optional<std::string>& text);
    void ShowIncomeBadge(const std::optional<std::string>& text);
    void ShowContractsBadge(bool show);
    /// The running rewarded-ad boost's seconds left, or none: a countdown, or the offer.
    void ConfigureIncomeBoostButton(std::optional<std::int64_t> remainSeconds);

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscription _timer;
    Subscriptions _subscriptions;
};

/// The energy text: the whole percent of the energy in use; no energy at all reads 0%.
std::string EnergyPercentText(const BigAmount& used, const BigAmount& total);
