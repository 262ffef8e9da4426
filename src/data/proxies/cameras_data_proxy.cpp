/*
 * Publishes camera focus requests and keeps earlier ones on a stack, so that going back shows the
 * most recently remembered first: after A and then B are remembered, two calls back give B, then
 * A.
 */
#include "data/proxies/cameras_data_proxy.h"

#include "engine/log/log.h"

namespace {

std::string Describe(const std::optional<FocusRequest>& request) {
    if (!request) return "none";
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, RoomId>) return std::string(ToString(value));
            if constexpr (std::is_same_v<T, FocusableObjectInfo>)
                return fmt::format("{} {}", value.Id, value.Parameters);
            if constexpr (std::is_same_v<T, ICameraFocusTarget*>) return "target";
        },
        *request);
}

}  // namespace

void CamerasDataProxy::CallFocusOn(const std::optional<FocusRequest>& next,
                                   const std::optional<FocusRequest>& previous) {
    Log::Info("Camera: CallFocusOnRoom {} {}", Describe(next), Describe(previous));
    // Remembered before publishing, so a subscriber that goes back at once finds it. Without
    // `next`, nothing is published.
    if (previous) _previousFocus.push_back(*previous);
    if (next) _requestFocus.Publish(*next);
}

bool CamerasDataProxy::CallPreviousFocus() {
    if (_previousFocus.empty()) {
        Log::Info("Camera: No previous objects!");
        return false;
    }
    // Copied and removed before publishing, so a subscriber may push new entries without
    // disturbing this one.
    auto request = _previousFocus.back();
    _previousFocus.pop_back();
    Log::Info("Camera: CallPreviousRoom {}", Describe(request));
    _requestFocus.Publish(request);
    return true;
}
