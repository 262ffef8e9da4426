/*
 * Switches between the main and the zoomed camera as focus requests arrive from the cameras proxy.
 * Initialize subscribes to the proxy and lends it the screen conversion; Dispose takes both back.
 * A request by object info is first resolved to a target through the city coordinator, then
 * follows the same path as a direct target.
 */
#include "factory/camera/cameras_controller.h"

#include <variant>

#include "data/proxies/cameras_data_proxy.h"
#include "engine/log/log.h"
#include "factory/camera/main_camera_controller.h"
#include "factory/camera/zoomed_camera_controller.h"
#include "factory/city/city_coordinator_view.h"

CamerasController::CamerasController(MainCameraController& mainCamera, ZoomedCameraController& zoomedCamera,
                                     CityCoordinatorView& coordinator, CamerasDataProxy& cameras)
    : _mainCamera(mainCamera), _zoomedCamera(zoomedCamera), _coordinator(coordinator), _cameras(cameras) {}

CamerasController::~CamerasController() {
    Dispose();
}

void CamerasController::Initialize() {
    _subscriptions += _cameras.ClearFocus().Subscribe([this](bool) { ClearFocus(); });
    _subscriptions += _cameras.RequestFocus().Subscribe([this](const FocusRequest& request) {
        // A room is the rooms controller's to handle.
        if (auto* target = std::get_if<ICameraFocusTarget*>(&request); target && *target) FocusOnObject(**target);
        if (auto* info = std::get_if<FocusableObjectInfo>(&request)) FocusOnObject(*info);
    });
    _cameras.ConvertToScreenPosition = [this](glm::vec3 world) { return ConvertToScreenPosition(world); };
}

void CamerasController::Dispose() {
    // The stored function captures this controller, so it must not outlive it.
    _cameras.ConvertToScreenPosition = nullptr;
    _subscriptions.Clear();
}

void CamerasController::FocusOnObject(ICameraFocusTarget& target) {
    // The saved focus is what SetTarget returns, and the zoomed camera has its target before it is
    // activated.
    _cameras.SaveFocusTarget(&_zoomedCamera.SetTarget(target));
    SetCameraType(CameraType::Zoomed);
}

void CamerasController::FocusOnObject(const FocusableObjectInfo& info) {
    ICameraFocusTarget* target = _coordinator.GetObjectPosition(info);
    if (!target) {
        Log::Error("Camera: No target for {} {}", info.Id, info.Parameters);
        // An unresolved request leaves the current camera and the saved focus as they were.
        return;
    }
    FocusOnObject(*target);
}

void CamerasController::ClearFocus() {
    _cameras.SaveFocusTarget(nullptr);
    SetCameraType(CameraType::Main);
    // Cleared last, once the main camera has taken over.
    _zoomedCamera.Clear();
}

void CamerasController::SetCameraType(CameraType type) {
    _mainCamera.SetIsActive(type == CameraType::Main);
    _zoomedCamera.SetIsActive(type == CameraType::Zoomed);
}

glm::vec2 CamerasController::ConvertToScreenPosition(const glm::vec3& world) const {
    // Uses the main camera even while the zoomed one is active.
    return _mainCamera.ConvertToScreenPosition(world);
}
