#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/scene/node.h"

namespace {

/// The virtual cameras active in a tree, in the order they became so: the render camera looks among them
/// every step, which is far cheaper than searching the tree. One engine runs at a time.
std::vector<VirtualCamera*>& ActiveCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

const Node& TopOf(const Node& node) {
    const Node* top = &node;
    while (top->Parent()) top = top->Parent();
    return *top;
}

int Depth(const Node& node) {
    int depth = 0;
    for (const Node* up = node.Parent(); up; up = up->Parent()) ++depth;
    return depth;
}

/// Whether `a` comes before `b` in the tree: a parent before its children, siblings in their order.
bool ComesBefore(const Node* a, const Node* b) {
    int depthA = Depth(*a), depthB = Depth(*b);
    for (; depthA > depthB; --depthA) {
        if (a->Parent() == b) return false;
        a = a->Parent();
    }
    for (; depthB > depthA; --depthB) {
        if (b->Parent() == a) return true;
        b = b->Parent();
    }
    if (a == b) return false;
    while (a->Parent() != b->Parent()) a = a->Parent(), b = b->Parent();
    for (const auto& child : a->Parent()->Children()) {
        if (child.get() == a) return true;
        if (child.get() == b) return false;
    }
    return false;
}

float SmoothStep(float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

glm::quat CameraRotation(float pitchDegrees, float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

void VirtualCamera::OnEnable() {
    ActiveCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(ActiveCameras(), this);
}

CameraPose VirtualCamera::Pose() const {
    const Node& node = GetNode();
    const Node* target = follow.Get();
    const glm::vec3 base = target ? target->WorldPosition() : node.WorldPosition();
    return {base + followOffset, node.WorldRotation(), orthographicSize};
}

VirtualCamera* Camera::FindLive() const {
    const Node& top = TopOf(GetNode());
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : ActiveCameras()) {
        if (&TopOf(candidate->GetNode()) != &top) continue;
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && ComesBefore(&candidate->GetNode(), &best->GetNode())))
            best = candidate;
    }
    return best;
}

void Camera::Snap() {
    _live = FindLive();
    _blendFrom.reset();
    if (auto* live = _live.Get()) {
        _pose = live->Pose();
    } else {
        _pose = {GetNode().WorldPosition(), GetNode().WorldRotation(), orthographicSize};
    }
    Apply();
}

void Camera::LateUpdate(double seconds) {
    VirtualCamera* live = FindLive();
    if (!live) {
        _live.Reset();
        _blendFrom.reset();
        _pose = {GetNode().WorldPosition(), GetNode().WorldRotation(), orthographicSize};
        return;
    }
    if (live != _live.Get()) {
        // A blend that is cut short starts again from wherever the camera is now, so it never jumps.
        _blendFrom = _live ? std::optional(_pose) : std::nullopt;
        _blendElapsed = 0;
        _live = live;
    }
    const CameraPose target = live->Pose();
    if (_blendFrom && blendSeconds > 0) {
        _blendElapsed += seconds;
        const float t = SmoothStep(static_cast<float>(_blendElapsed / blendSeconds));
        _pose.position = glm::mix(_blendFrom->position, target.position, t);
        _pose.rotation = glm::slerp(_blendFrom->rotation, target.rotation, t);
        _pose.orthographicSize = glm::mix(_blendFrom->orthographicSize, target.orthographicSize, t);
        if (t >= 1) _blendFrom.reset();
    } else {
        _blendFrom.reset();
        _pose = target;
    }
    Apply();
}

void Camera::Apply() {
    GetNode().SetWorldPosition(_pose.position);
    GetNode().SetWorldRotation(_pose.rotation);
}

glm::mat4 Camera::View() const {
    // The camera's matrix is position and rotation only; the view is its inverse. Looking down +z in a
    // left-handed world keeps x right and y up on the screen.
    const glm::mat4 world = glm::translate(glm::mat4(1), _pose.position) * glm::mat4_cast(_pose.rotation);
    return glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
    const float aspect = _viewport.y > 0 ? _viewport.x / _viewport.y : 1;
    const float h = _pose.orthographicSize;
    const float w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
}

ScreenPoint Camera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    ScreenPoint point;
    point.position = (glm::vec2(ndc) * 0.5f + 0.5f) * _viewport;
    point.depth = ndc.z * 0.5f + 0.5f;
    point.visible = glm::all(glm::lessThanEqual(glm::abs(ndc), glm::vec3(1)));
    return point;
}

Ray Camera::ScreenToRay(const glm::vec2& pixel) const {
    return ScreenRay(View(), Projection(), pixel, _viewport);
}
