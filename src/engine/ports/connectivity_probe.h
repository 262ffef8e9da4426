#pragma once

#include <optional>

/// Asks a public web page whether the internet can be reached, without ever waiting for the answer.
class ConnectivityProbe {
public:
    virtual ~ConnectivityProbe() = default;

    /// Starts a request unless one is on its way; with no address configured nothing is sent.
    virtual void Start() = 0;
    /// The answer of the last request that finished: true when it reached the page. None before any has finished.
    virtual std::optional<bool> LastAnswer() const = 0;
};
