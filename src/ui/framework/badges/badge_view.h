#pragma once

#include <functional>

#include "data/proxies/events_data_proxy.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/pool.h"

class Button;
class ImageWidget;
class PositionsView;
class TextWidget;
class Theme;
class TutorialDataProxy;
class Widget;

/// One running event's badge on the main screen: its icon, its result mark and its countdown; a tap opens the
/// event's popup. Pooled: `Dispose` is safe to call twice or through a stale handle. The events lesson points
/// at it.
class BadgeView final : public Poolable {
public:
    static BadgeView& Make(Node& holder, const Theme& theme, TutorialDataProxy& tutorial);

    /// Shows the record under `parent`; `clicked` runs on a tap.
    void Show(const BadgeViewInfo& info, Widget& parent, std::function<void()> clicked);
    void ConfigureView(const BadgeViewInfo& info);
    void Dispose();

    const TextWidget& TimeText() const { return *_timeText; }

private:
    void OnDespawned() override;

    Node* _holder = nullptr;
    PositionsView* _positionsView = nullptr;
    ImageWidget* _icon = nullptr;
    Node* _positiveIcon = nullptr;
    Node* _negativeIcon = nullptr;
    TextWidget* _timeText = nullptr;
    std::function<void()> _clicked;
    Subscription _countdown;
    Subscription _tap;
};

/// The run-wide pool of badges, 5 made at start.
class BadgeFactory {
public:
    static constexpr int InitialSize = 5;
    BadgeFactory(Node& holder, const Theme& theme, TutorialDataProxy& tutorial);
    BadgeView& Create(const BadgeViewInfo& info, Widget& parent, std::function<void()> clicked);

private:
    Pool<BadgeView> _pool;
};
