/*
 * Writes each analytics event as a line of JSON to a file that is set aside when full.
 * SetUserProperties merges into stored text that Send adds to later lines, and Append handles the
 * size limit and the writing.
 */
#include "platform/analytics/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace {

nlohmann::json ToJson(std::span<const AnalyticsParameter> parameters) {
    // Starts as an object so that no parameters give {} rather than null. A repeated name keeps
    // its last value.
    auto json = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { json[parameter.name] = value; }, parameter.value);
    }
    return json;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, std::uintmax_t cap)
    : _folder(std::move(folder)), _cap(cap), _userProperties("{}") {}

void AnalyticsFile::Send(std::string_view event, std::span<const AnalyticsParameter> parameters) {
    // Time is read only while the engine runs; earlier or later events carry 0.
    nlohmann::json line{
        {"time", Engine::IsRunning() ? Time::UtcNow() : 0},
        {"event", event},
        {"parameters", ToJson(parameters)},
    };
    if (_userProperties != "{}") line["user"] = nlohmann::json::parse(_userProperties);
    // Texts from anywhere in the game reach this file: bad UTF-8 is replaced rather than thrown on.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsFile::SetUserProperties(std::span<const AnalyticsParameter> properties) {
    auto json = nlohmann::json::parse(_userProperties);
    json.update(ToJson(properties));
    _userProperties = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsFile::Append(const std::string& line) {
    if (line.size() + 1 > _cap) return;  // one event alone may not fill the file
    const auto path = Path();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The 1 is the newline. With a cap of 100 and 90 bytes on file, a 9-byte line still fits and a
    // 10-byte line moves the file aside. A missing file sets error and skips this.
    if (!error && size + line.size() + 1 > _cap) {
        auto old = path;
        old += ".old";
        std::filesystem::rename(path, old, error);
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    if (!file && !_failed) {
        _failed = true;
        Log::Warning("Analytics cannot be written to {}; events are dropped.", path.string());
    }
}
