/*
 * Registers enabled canvases with the engine's interface, and seeks nesting from the parent up,
 * since a canvas is itself a widget.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"

bool Canvas::IsNested() const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->Get<Widget>()) return true;
    }
    return false;
}

void Canvas::OnEnable() {
    Engine::Current().Ui().Register(*this);
}

void Canvas::OnDisable() {
    Engine::Current().Ui().Unregister(*this);
}
