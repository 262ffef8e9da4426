#pragma once

#include <functional>

#include "engine/scene/pool.h"

/// Hands out pooled views already set going with a spawn record: `View::Launch(const Info&)` runs on every
/// view it gives. The template makes one view, with its model, wherever its owner wants it.
template <class View, class Info>
class ViewFactory {
public:
    using Template = typename Pool<View>::Factory;

    ViewFactory(Template makeView, int initialSize) : _pool(std::move(makeView), initialSize) {}

    View& Create(const Info& info) {
        View& view = _pool.Spawn();
        view.Launch(info);
        return view;
    }

    Pool<View>& GetPool() { return _pool; }

private:
    Pool<View> _pool;
};
