/*
 * Converts the game's name and value pairs to the engine's parameters and hands them to its
 * analytics sink. Nothing is queued here, so what is sent while no sink is available is lost.
 */
#include "core/analytics/analytics_manager.h"

#include "engine/engine.h"
#include "engine/ports/analytics_sink.h"

namespace {

// Takes iterators so that initialiser lists and vectors share one conversion; the order of the
// pairs is kept.
std::vector<AnalyticsParameter> ToParameters(auto begin, auto end) {
    std::vector<AnalyticsParameter> parameters;
    for (auto pair = begin; pair != end; ++pair) parameters.push_back({pair->name.Text(), pair->value.Get()});
    return parameters;
}

// Looked up afresh for each send, and null while no engine runs, so callers must test it.
AnalyticsSink* Sink() {
    return Engine::IsRunning() ? Engine::Current().Analytics() : nullptr;
}

}  // namespace

void AnalyticsManager::SetEventWithParams(AnalyticsKeys key, std::initializer_list<AnalyticsPair> parameters) {
    if (auto* sink = Sink()) sink->Send(ToString(key), ToParameters(parameters.begin(), parameters.end()));
}

void AnalyticsManager::SetEventWithParams(std::string_view key, const std::vector<AnalyticsPair>& parameters) {
    if (auto* sink = Sink()) sink->Send(key, ToParameters(parameters.begin(), parameters.end()));
}

void AnalyticsManager::SetEventWith(std::string_view key) {
    if (auto* sink = Sink()) sink->Send(key, {});
}

void AnalyticsManager::SetCustomUserProperties(const std::vector<AnalyticsPair>& properties) {
    if (auto* sink = Sink()) sink->SetUserProperties(ToParameters(properties.begin(), properties.end()));
}
