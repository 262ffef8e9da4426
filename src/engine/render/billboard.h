#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

/// Turns its node to face the way the camera faces, so flat signs and labels read square-on. It turns once
/// when enabled, and after every step too when `everyStep` is set.
class Billboard : public Component {
public:
    explicit Billboard(Camera& camera, bool everyStep = true) : _camera(camera), _everyStep(everyStep) {}

    void OnEnable() override { Face(); }
    void LateUpdate(double) override {
        if (_everyStep) Face();
    }

private:
    void Face();

    Handle<Camera> _camera;
    bool _everyStep;
};
