#pragma once

#include <optional>

#include "core/big_amount.h"
#include "data/proxies/effects_data_proxy.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class EnchantedButton;
class Slider;
class TextWidget;
class Widget;

/// The instant-cash offer of the bank: an amount of dollars for each watched ad.
class InstantCashPopupView final : public ScreenView {
public:
    struct Widgets {
        TextWidget& rewardAmountText;
        Button& closeButton;
        EnchantedButton& watchButton;
        Widget& cashSpawnPosition;  // where the coins fly from
    };
    explicit InstantCashPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> CloseClicked;
    Subject<> WatchClicked;

    void SetRewardAmount(const BigAmount& income);
    Widget& CashSpawnPosition() const { return _widgets.cashSpawnPosition; }
    EnchantedButton& WatchButton() const { return _widgets.watchButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};

/// The ad boost of the bank: the running x1.5 income boost, its time left of its whole length.
class TemporaryBoostPopupView final : public ScreenView {
public:
    static constexpr int EmptyTotalSeconds = 600;

    struct Widgets {
        Button& closeButton;
        EnchantedButton& watchButton;
        TextWidget& remainTime;
        TextWidget& totalTime;
        Slider& progress;
    };
    explicit TemporaryBoostPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> CloseClicked;
    Subject<> WatchClicked;

    /// Counts the boost down by itself from its remaining time; none shows the empty state.
    void ConfigureView(const std::optional<EffectViewInfo>& info);
    void SetEmptyData();
    void UpdateContentByTime(int seconds, int total);
    EnchantedButton& WatchButton() const { return _widgets.watchButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscription _countdown;
    Subscriptions _subscriptions;
};
