#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class EnchantedButton;
class ImageWidget;
class TextWidget;
class Widget;
struct Sprite;

/// An offer or exchange card: what it gives, and the button that takes it. Its owner sets `Clicked` anew at
/// every configuration; the button passes it where the rewards fly from.
class ShowPurchasePanelView final : public Component {
public:
    struct Widgets {
        TextWidget& buttonPrice;
        TextWidget& primaryValue;
        TextWidget& secondaryValue;
        EnchantedButton& actionButton;
        Widget& actionTransform;
    };
    explicit ShowPurchasePanelView(Widgets widgets) : _widgets(widgets) {}

    std::function<void(Widget& from)> Clicked;

    void SetPriceButtonText(const std::string& text);
    /// Each value shows only with a text.
    void SetRewards(const std::string& primary, const std::string& secondary);
    Widget& ActionTransform() const { return _widgets.actionTransform; }
    EnchantedButton& ActionButton() const { return _widgets.actionButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscription _clicks;
};

/// A free card: a currency for a watched ad, a few times, then locked for a while.
class ShopFreePanelView final : public Component {
public:
    struct Widgets {
        TextWidget& title;
        TextWidget& primaryValue;
        TextWidget& secondaryValue;
        ImageWidget& offerIcon;
        EnchantedButton& actionButton;
        Widget& actionTransform;
    };
    explicit ShopFreePanelView(Widgets widgets) : _widgets(widgets) {}

    std::function<void(Widget& from)> Clicked;  // none while locked

    void SetTitle(const std::string& text);
    void SetIcon(const Sprite* icon);
    void SetRewards(const std::string& primary, const std::string& secondary);
    Widget& ActionTransform() const { return _widgets.actionTransform; }
    EnchantedButton& ActionButton() const { return _widgets.actionButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscription _clicks;
};

/// The shop: four groups of offers, the exchange of gold bars for dollars, and the two free cards.
class ShopPopupView final : public ScreenView {
public:
    struct Widgets {
        Button& closeButton;
        std::vector<ShowPurchasePanelView*> specialOffersCards;
        std::vector<ShowPurchasePanelView*> comboPacksCards;
        std::vector<ShowPurchasePanelView*> goldBarsCards;
        std::vector<ShowPurchasePanelView*> cashPacksCards;
        std::vector<ShowPurchasePanelView*> exchangeBarsToCashCards;
        ShopFreePanelView& freeDollarsCard;
        ShopFreePanelView& freeGoldCard;
    };
    explicit ShopPopupView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> ClickedClose;

    const Widgets& Cards() const { return _widgets; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscription _close;
};
