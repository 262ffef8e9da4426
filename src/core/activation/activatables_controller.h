#pragma once

#include <algorithm>
#include <vector>

#include "core/activation/activatable.h"
#include "engine/reactive/subscription.h"
#include "engine/time/time.h"

/// Activates the activatables of one container one frame after its initialisation, in ascending priority,
/// ties kept in the container's order. An exception from one `Activate` stops the pass there.
template <class T>
class ActivatablesController {
public:
    /// `activatables` in the container's order; each must outlive the controller.
    explicit ActivatablesController(std::vector<T*> activatables) : _activatables(std::move(activatables)) {}

    void Initialize() {
        _activation = Time::NextFrame([this] { ActivateAll(); });
    }
    /// Before the frame has passed, the activation never happens.
    void Dispose() { _activation.Cancel(); }

private:
    void ActivateAll() {
        auto ordered = _activatables;
        std::ranges::stable_sort(ordered, {}, [](const T* activatable) { return activatable->ActivationPriority(); });
        for (auto* activatable : ordered) activatable->Activate();
    }

    std::vector<T*> _activatables;
    Subscription _activation;
};

using ProjectActivatablesController = ActivatablesController<IProjectLevelActivatable>;
using SceneActivatablesController = ActivatablesController<ISceneActivatable>;
