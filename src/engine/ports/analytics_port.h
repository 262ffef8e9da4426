#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One named value of an analytics event: a whole number, a real number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int32_t, double, std::string> value;
};

/// Where analytics events go. Sending is immediate; what happens to an event after that is the port's.
class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    virtual void SendEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperties(const std::vector<AnalyticsParameter>& properties) = 0;
};
