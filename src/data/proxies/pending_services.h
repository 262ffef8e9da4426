#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Seams for the two services the data proxies reach statically and that the core floor does not offer yet:
// analytics events and sounds. Until it does, they only write to the log; once `AnalyticsManager` and
// `SoundsManager` exist, these forward to them and the callers stay as they are.

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// Sends an analytics event by its name, with (name, value) parameters.
void SendAnalyticsEvent(std::string_view event, const AnalyticsParameters& parameters = {});
/// Plays a sound of the audio catalogue by its key.
void PlayGameSound(std::string_view key, float volume = 1);
