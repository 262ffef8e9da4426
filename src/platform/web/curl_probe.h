#pragma once

#include <optional>
#include <string>

#include "engine/ports/connectivity_probe.h"

/// The connectivity probe over libcurl's multi interface: `Start` only queues the request, and `Poll`, once a
/// frame, moves it on without waiting.
class CurlProbe : public ConnectivityProbe {
public:
    static constexpr long TimeoutSeconds = 10;

    /// An empty address means that no request is ever sent.
    explicit CurlProbe(std::string url);
    ~CurlProbe() override;
    CurlProbe(const CurlProbe&) = delete;
    CurlProbe& operator=(const CurlProbe&) = delete;

    void Start() override;
    std::optional<bool> LastAnswer() const override { return _lastAnswer; }

    /// Lets a request in flight progress, and takes its answer when it has one.
    void Poll();
    bool IsWaiting() const { return _easy != nullptr; }

private:
    void Finish(bool reached);

    std::string _url;
    void* _multi = nullptr;  // CURLM
    void* _easy = nullptr;   // CURL, while a request is on its way
    std::optional<bool> _lastAnswer;
};
