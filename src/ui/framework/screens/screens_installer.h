#pragma once

#include <functional>
#include <map>

#include "core/constants/screen_name.h"
#include "engine/reactive/subscription.h"

class Node;
class ScreenPresenter;

/// Builds a screen's widgets, view and presenter on its root node, which it is handed empty.
using ScreenTemplate = std::function<void(Node& root)>;

/// Creates screens from their templates, under the node that holds the interface's screens. The templates
/// are the game's own builders, one per screen, with the services each presenter needs already bound.
class ScreensInstaller {
public:
    ScreensInstaller(Node& defaultCanvas, std::map<ScreenName, ScreenTemplate> templates);

    /// Builds the screen named so and hands its presenter over at once; logs an error and calls nothing when
    /// the screen has no template or its template made no presenter.
    void InstantiateScreen(ScreenName name, const std::function<void(ScreenPresenter&)>& onSuccess);

private:
    Node& _defaultCanvas;
    std::map<ScreenName, ScreenTemplate> _localScreens;
    Subscriptions _destroyers;  // delete-after-hide screens end with their hide
};
