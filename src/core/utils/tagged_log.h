/*
 * Puts an area's tag in front of a log message and hands both to Log::Write as one string. The
 * message is formatted first and the tag added afterwards, so braces in a tag are plain text. The
 * constants at the end are the ready instances, one for each area.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/log/log.h"

/// A log whose every entry starts with the short tag of its area, as "TASK: ".
class TaggedLog {
public:
    explicit constexpr TaggedLog(std::string_view tag) : _tag(tag) {}

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    void Write(LogLevel level, const std::string& message) const { Log::Write(level, std::string(_tag) + message); }

    // A view, not a copy: the tag's text must outlive the log, as string literals do.
    std::string_view _tag;
};

inline constexpr TaggedLog TaskLog{"TASK: "};
inline constexpr TaggedLog OfflineLog{"OFFLINE: "};
inline constexpr TaggedLog EventsLog{"Events: "};
inline constexpr TaggedLog CameraLog{"Camera: "};
inline constexpr TaggedLog EffectLog{"Effect: "};
