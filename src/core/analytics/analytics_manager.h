#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analytics/analytics_keys.h"
#include "core/big_amount.h"
#include "core/ids/object_ids.h"
#include "engine/ports/analytics_sink.h"

/// A parameter's name: an `AnalyticsKeys` member or any text.
class AnalyticsName {
public:
    AnalyticsName(AnalyticsKeys key) : _text(ToString(key)) {}   // NOLINT(google-explicit-constructor)
    AnalyticsName(std::string text) : _text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    AnalyticsName(const char* text) : _text(text) {}             // NOLINT(google-explicit-constructor)
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// A parameter's value: a 32-bit whole number goes as a whole number, a real number as a real one, anything
/// else (an enumeration member, an object id, a text, an amount, a larger whole number) as its text.
class AnalyticsValue {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T number) {  // NOLINT(google-explicit-constructor)
        if (std::in_range<std::int32_t>(number)) {
            _value = static_cast<std::int32_t>(number);
        } else {
            _value = std::to_string(number);
        }
    }
    AnalyticsValue(bool on) : _value(std::string(on ? "True" : "False")) {}    // NOLINT(google-explicit-constructor)
    AnalyticsValue(double number) : _value(number) {}                          // NOLINT(google-explicit-constructor)
    AnalyticsValue(std::string text) : _value(std::move(text)) {}              // NOLINT(google-explicit-constructor)
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}       // NOLINT(google-explicit-constructor)
    AnalyticsValue(const char* text) : _value(std::string(text)) {}            // NOLINT(google-explicit-constructor)
    AnalyticsValue(const BigAmount& amount) : _value(amount.ToText()) {}       // NOLINT(google-explicit-constructor)
    AnalyticsValue(const ObjectId& id) : _value(std::string(ToString(id))) {}  // NOLINT(google-explicit-constructor)
    template <NamedEnum E>
    AnalyticsValue(E member) : _value(fmt::format("{}", member)) {}  // NOLINT(google-explicit-constructor)

    const auto& Get() const { return _value; }

private:
    decltype(AnalyticsParameter::value) _value;
};

struct AnalyticsPair {
    AnalyticsName name;
    AnalyticsValue value;
};

/// The one way the game sends analytics events. Each send is immediate, through the running engine's
/// analytics sink; with none set the event is dropped.
class AnalyticsManager {
public:
    static void SetEventWithParams(AnalyticsKeys key, std::initializer_list<AnalyticsPair> parameters = {});
    static void SetEventWithParams(std::string_view key, const std::vector<AnalyticsPair>& parameters);
    static void SetEventWith(std::string_view key);
    static void SetCustomUserProperties(const std::vector<AnalyticsPair>& properties);
};
