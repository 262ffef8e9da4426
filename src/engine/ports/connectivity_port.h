#pragma once

#include <optional>

/// A probe of the internet connection, polled from the frame; nothing here waits.
class ConnectivityPort {
public:
    virtual ~ConnectivityPort() = default;
    /// Starts a request unless one is in flight.
    virtual void StartProbe() = 0;
    /// Whether the last finished request reached the page; none until one has finished.
    virtual std::optional<bool> LastProbeSucceeded() const = 0;
};
