/*
 * Routes each message to the running engine, or prints it to standard error when there is none, in
 * which case information is dropped.
 */
#include "engine/log/log.h"

#include <cstdio>

#include "engine/engine.h"

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (Engine::IsRunning()) {
        Engine::Current().WriteLog(level, message);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

Log::Sink Log::Printer(bool verbose) {
    return [verbose](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info && !verbose) return;
        // A `string_view` need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    };
}
