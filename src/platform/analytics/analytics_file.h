#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/ports/analytics_sink.h"

/// Analytics kept on this machine: one JSON line per event in `analytics.jsonl` of the data folder. When the
/// file reaches its cap it becomes `analytics.jsonl.old`, replacing the one before, so the two stay under
/// twice the cap and the newest events are always kept.
class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr std::uintmax_t DefaultCap = 1 << 20;  // bytes

    explicit AnalyticsFile(std::filesystem::path folder, std::uintmax_t cap = DefaultCap);

    void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperties(std::span<const AnalyticsParameter> properties) override;

    std::filesystem::path Path() const { return _folder / "analytics.jsonl"; }

private:
    void Append(const std::string& line);

    std::filesystem::path _folder;
    std::uintmax_t _cap;
    std::string _userProperties;  // a JSON object, carried by every line
    bool _failed = false;         // warned once; later events are dropped quietly
};
