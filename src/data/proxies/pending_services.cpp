#include "data/proxies/pending_services.h"

#include "engine/log/log.h"

void SendAnalyticsEvent(std::string_view event, const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) text += fmt::format(" {}={}", name, value);
    Log::Info("Analytics: {}{}", event, text);
}

void PlayGameSound(std::string_view key, float volume) {
    Log::Info("Sound: {} at {}", key, volume);
}
