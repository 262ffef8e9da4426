#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "core/named_enum.h"

NAMED_ENUM(LoggerTextColor, int, White = 0, Red = 1, Yellow = 2, Pink = 3);
NAMED_ENUM(LoggerTextStyle, int, Normal = 0, Bold = 1, Italic = 2);

/// Builds one multi-line rich-text log entry, as the economy's diagnostic traces write them: titles yellow
/// and bold at size 24 or 18, plain lines white, failures and skipped steps red, results pink.
class ComplexLog {
public:
    static ComplexLog Create() { return {}; }

    /// Appends "<color=C>value end</color>", wrapped in <b> or <i> for those styles and in <size=N> when
    /// `size` is above 0.
    template <class T>
    ComplexLog& Append(const T& value, LoggerTextColor color = LoggerTextColor::White,
                       LoggerTextStyle style = LoggerTextStyle::Normal, int size = 0, std::string_view end = "\n") {
        return AppendText(fmt::format("{}", value), color, style, size, end);
    }
    ComplexLog& Endl();
    /// Writes the whole text as one information entry of the log.
    void Print() const;

    const std::string& Text() const { return _text; }

private:
    ComplexLog& AppendText(std::string_view value, LoggerTextColor color, LoggerTextStyle style, int size,
                           std::string_view end);

    std::string _text;
};
