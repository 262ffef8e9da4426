#pragma once

#include <string>

#include "engine/reactive/subscription.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

class Theme;
class TextWidget;
class WorldLabel;

/// A short text shown for a moment over a point of the factory, as a product's price.
struct ToastViewInfo {
    std::string text;
    glm::vec3 position{0};  // world units
    float liveTime = 1;     // seconds
};

/// One pooled toast: a pill of text that rises a little and fades while it lives.
class ToastView final : public Poolable {
public:
    static constexpr glm::vec3 Lift{0, 1, 0};  // shown one unit above the point it is given

    static ToastView& Make(Node& canvas, const Theme& theme);

    void Show(const ToastViewInfo& info);
    /// Back to the pool. Safe to call again or through a stale handle: nothing happens.
    void Dispose() { ReturnToPool(); }
    TextWidget& Text() const { return *_text; }

private:
    void OnDespawned() override;

    TextWidget* _text = nullptr;
    WorldLabel* _label = nullptr;
    Subscription _lifetime;
    Tween _rise;
};

/// The pool of one location's toasts, 10 made at start under the scene's interface canvas.
class ToastsFactory {
public:
    static constexpr int InitialSize = 10;
    ToastsFactory(Node& canvas, const Theme& theme);
    ToastView& Create(const ToastViewInfo& info);

private:
    Pool<ToastView> _pool;
};
