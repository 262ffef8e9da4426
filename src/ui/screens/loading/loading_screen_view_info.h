#pragma once

#include <functional>

#include "engine/reactive/property.h"

/// What the loading screen is shown with: the progress to follow, of which only a value of 1 or more matters,
/// and what to call once the screen has closed itself.
struct LoadingScreenViewInfo {
    std::function<void()> LoadingFinished;  // may be empty
    const Property<float>* LoadingProgress = nullptr;
};
