#include "core/utils/connectivity.h"

#include "engine/log/log.h"

bool HasInternetConnection(ConnectivityPort& connectivity) {
    connectivity.StartProbe();
    auto last = connectivity.LastProbeSucceeded();
    if (last == false) Log::Warning("No internet connection");
    return last.value_or(false);
}
