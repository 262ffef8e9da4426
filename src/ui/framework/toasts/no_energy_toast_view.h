#pragma once

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

class Theme;
class VisibilityGroup;
class Widget;

/// Where a pressed button that lacked energy stands, in reference units of the canvases.
struct NoEnergyViewInfo {
    glm::vec2 position{0};
};

/// The pooled "not enough energy" toast: it pops up beside the pressed button, grows, rises and fades.
class NoEnergyToastView final : public Poolable {
public:
    static constexpr glm::vec2 Offset{-90, 20};
    static constexpr double LifeSeconds = 2;
    float shiftY = 120;  // how far it rises over its life, in units

    static NoEnergyToastView& Make(Node& canvas, const Theme& theme);

    void Show(const NoEnergyViewInfo& info);
    /// Back to the pool. Safe to call again or through a stale handle: nothing happens.
    void Dispose();

private:
    void OnDespawned() override { _sequence = Tween(); }

    Widget* _rect = nullptr;
    VisibilityGroup* _canvasGroup = nullptr;
    Tween _sequence;
};

/// The run-wide pool of those toasts, 10 made at start under the overlay canvas.
class NoEnergyToastsFactory {
public:
    static constexpr int InitialSize = 10;
    NoEnergyToastsFactory(Node& canvas, const Theme& theme);
    NoEnergyToastView& Create(const NoEnergyViewInfo& info);

private:
    Pool<NoEnergyToastView> _pool;
};
