#pragma once

/// Catches SIGINT and SIGTERM, so that the loop can report a loss of focus, save and end in its own time.
void CatchStopSignals();
/// True once a stop signal has come.
bool StopSignalled();
