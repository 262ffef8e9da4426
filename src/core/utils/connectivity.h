#pragma once

#include "engine/ports/connectivity_probe.h"

/// Starts a new probe of the connection and answers at once from the last finished one: false until a probe
/// has succeeded, and false after a failed one, with the warning "No internet connection".
bool HasInternetConnection(ConnectivityProbe& probe);
