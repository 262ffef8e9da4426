#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The game's log. Messages go to the running engine's sink; with no engine running, warnings and errors
/// go to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);

    /// The sink that prints to standard error: warnings and errors, and information too when verbose.
    static Sink Printer(bool verbose);
};

/// Runs a callback, logging an exception that escapes it as an error, so that the step goes on.
template <class F>
void RunGuarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    }
}
