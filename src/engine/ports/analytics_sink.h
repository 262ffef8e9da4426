#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One named parameter of an analytics event: a whole number, a real number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int32_t, double, std::string> value;
};

/// Where analytics events go. Each is sent at once; delivery is the sink's business.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) = 0;
    /// Properties of the player that later events carry.
    virtual void SetUserProperties(std::span<const AnalyticsParameter> properties) = 0;
};
