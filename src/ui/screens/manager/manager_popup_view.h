#pragma once

#include <cstdint>
#include <optional>

#include "core/big_amount.h"
#include "core/catalogues/sprite_keys.h"
#include "core/ids/object_ids.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class EnchantedButton;
class TextWidget;
class Theme;
class Widget;

/// What the manager popup shows for one object.
struct ManagerPopupViewInfo {
    ManagerType Kind = ManagerType::Conveyor;
    ObjectId BelongObject;
    std::int64_t Experience = 0;
    BigAmount HardPrice;
    BigAmount SoftPrice;
    const Property<BigAmount>* DollarsBalance = nullptr;
};

/// The manager of one conveyor, loader or truck: who they are, the experience of the hire and its two prices.
class ManagerPopupView final : public ScreenView {
public:
    struct Widgets {
        EnchantedButton& softButton;
        EnchantedButton& hardButton;
        Button& closeButton;
        TextWidget& title;
        TextWidget& subtitle;
        TextWidget& positionTitle;
        TextWidget& positionDescription;
        TextWidget& experienceText;
        Widget& star;  // where the experience stars fly from
    };
    ManagerPopupView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    Subject<> CloseButtonClicked;
    Subject<bool> PurchaseClicked;  // with gold bars

    void ConfigureView(const ManagerPopupViewInfo& info);
    Widget& Star() const { return _widgets.star; }
    EnchantedButton& SoftButton() const { return _widgets.softButton; }
    EnchantedButton& HardButton() const { return _widgets.hardButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    const Theme& _theme;
    Subscription _dollars;
    Subscriptions _subscriptions;
};
