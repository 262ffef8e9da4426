/*
 * Answers from the last finished probe; with none yet, it gives false without a warning.
 */
#include "core/utils/connectivity.h"

#include "engine/log/log.h"

bool HasInternetConnection(ConnectivityProbe& probe) {
    probe.Start();
    auto last = probe.LastAnswer();
    if (last == false) Log::Warning("No internet connection");
    return last.value_or(false);
}
