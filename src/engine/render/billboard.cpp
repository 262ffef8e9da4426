/*
 * Gives the node the camera pose's rotation; without a camera it stays as it was.
 */
#include "engine/render/billboard.h"

#include "engine/scene/node.h"

void Billboard::Face() {
    if (Camera* camera = _camera.Get()) GetNode().SetWorldRotation(camera->Pose().rotation);
}
