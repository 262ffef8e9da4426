#pragma once

#include "engine/scene/handle.h"

class Node;

/// Behaviour attached to a node. The node owns it; the callbacks follow the node's life:
/// `OnAwake` when added, `OnEnable`/`OnDisable` as the node becomes active or inactive in the tree,
/// `OnStart` before the first update, `Update`/`LateUpdate` every step while active, `OnDestroy` last.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    bool IsActive() const;

    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void Update(double /*seconds*/) {}
    virtual void LateUpdate(double /*seconds*/) {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    Node* _node = nullptr;
    bool _started = false;
    bool _enabled = false;  // whether OnEnable was the last of OnEnable/OnDisable to run
};
