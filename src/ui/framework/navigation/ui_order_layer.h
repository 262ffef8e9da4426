#pragma once

#include "core/named_enum.h"

/// The band of draw orders a screen lives in; its default order is the layer's value times 100. `Root` and
/// `Toasts` also change navigation: a root screen closes the others when shown and keeps its focus under a
/// popup; a toasts-layer screen takes focus from nobody and survives closing the popups.
NAMED_ENUM(UIOrderLayer, int, Root = 0, Others = 1, Popups = 2, Loading = 3, Toasts = 4);
