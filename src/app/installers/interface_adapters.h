#pragma once

#include "economy/ports/factory_services.h"
#include "engine/engine.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/toasts/toast_view.h"

/// A location's income flies to the dollar counter as the interface's rewards do.
class FlyingCoins final : public IFlyingItems {
public:
    explicit FlyingCoins(FlyingItemsController& controller) : _controller(controller) {}

    /// `screenStart` is in pixels of the picture, as the factory's camera projects it.
    void AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 screenStart, bool worldSpace) override {
        _controller.AddDollars(amount, source, Engine::Current().Ui().PixelsToUnits(screenStart), worldSpace);
    }

private:
    FlyingItemsController& _controller;
};

/// The factory's floating texts, as pooled toasts over the world.
class WorldToasts final : public IToasts {
public:
    explicit WorldToasts(ToastsFactory& factory) : _factory(factory) {}

    void Show(const std::string& text, glm::vec3 worldPosition) override {
        _factory.Create({.text = text, .position = worldPosition});
    }

private:
    ToastsFactory& _factory;
};
