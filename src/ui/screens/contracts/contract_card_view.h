#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/big_amount.h"
#include "core/ids/object_ids.h"
#include "data/proxies/contract_view_info.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class EnchantedButton;
class ImageWidget;
class Slider;
class TextWidget;
class Theme;
class Widget;
struct Sprite;

/// What one truck's card shows, and where its clicks go.
struct ContractCardViewInfo {
    bool IsOpened = false;  // the truck is bought
    TruckId truckId = TruckId::Truck1;
    BigAmount TruckCapacity;
    BigAmount BoostedTruckCapacity;            // with the contract's bonus
    std::optional<ContractViewInfo> Contract;  // none on a truck not bought
    glm::u8vec4 GradeColor{255};
    const Sprite* ClientLogo = nullptr;
    std::function<void()> AddContractClicked;
    std::function<void()> RenewContractClicked;
    std::function<void(Widget& button)> SpeedUpContractClicked;
    std::function<void()> OpenTruckClicked;
};

/// One truck's contract: running with its countdown and a speed-up, finished with a renewal, the regular
/// one, or a truck not bought yet. The card only shows its record; the popup decides.
class ContractCardView final : public Component {
public:
    /// How the progress line looks in each state of the contract.
    struct ProgressLook {
        glm::u8vec4 background;
        glm::u8vec4 circle;
        float fontSize;
    };

    struct Widgets {
        TextWidget& truckTitle;
        TextWidget& truckBalance;
        TextWidget& contractTitle;
        TextWidget& contractDescription;
        TextWidget& contractBonus;
        TextWidget& contractGrade;
        TextWidget& progressText;
        ImageWidget& icon;
        ImageWidget& iconCircle;
        ImageWidget& gradeBadge;
        ImageWidget& progressBackgroundImage;
        Slider& progressSlider;
        EnchantedButton& addContractButton;         // among the finished actions
        EnchantedButton& addDefaultContractButton;  // among the regular one's
        EnchantedButton& resignContractButton;
        EnchantedButton& openTruckButton;
        EnchantedButton& speedUpContractButton;
        Widget& openedTruckContent;
        Widget& closedTruckContent;
        Widget& activeContractActions;
        Widget& finishedContractActions;
        Widget& defaultContractActions;
    };
    ContractCardView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    void OnAwake() override;
    void ConfigureView(ContractCardViewInfo info);
    void UpdateDynamicContractData(const ContractViewInfo& contract);
    void SetSpeedUpPrice(const BigAmount& gold);
    /// The popup is hidden: nothing ticks until it is built again.
    void StopCountdown();
    TruckId GetTruckId() const { return _info.truckId; }
    /// "<clock> 01:30:00": hours, minutes and seconds; whole days do not show.
    static std::string ToHoursText(int seconds);

private:
    void UpdateProgressWithTimer(int remain, int duration, bool animated);

    Widgets _widgets;
    const Theme& _theme;
    ContractCardViewInfo _info;
    Subscription _countdown;  // of a running contract, replaced by every configuration
    Tween _progressTween;
    Subscriptions _subscriptions;
};
