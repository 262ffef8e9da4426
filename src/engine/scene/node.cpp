/*
 * Implements a tree in which each node owns its children and components. Two values flow down from
 * parent to child: whether a node is active, pushed at once by RefreshActivation, and its world
 * matrix, marked dirty by the setters and computed when WorldMatrix is asked. UpdateTree and
 * LateUpdateTree walk the active part, a node's components before its children. Removal takes two
 * steps: Destroy marks and deactivates a node, and CollectDestroyed later frees it.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/log.h"

bool Component::IsActive() const {
    return _node && _node->IsActive();
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    DestroyNow();
}

std::string Node::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->_parent = this;
    Node& result = *child;
    _children.push_back(std::move(child));
    result.RefreshActivation();
    return result;
}

// Does nothing on a node without a parent, because the move takes the owning pointer out of the
// old parent's list.
void Node::SetParent(Node& parent, bool keepWorldTransform) {
    if (&parent == _parent || !_parent) return;
    // Read before the parent changes, since it is computed through the old one.
    const glm::mat4 world = WorldMatrix();
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = &parent;
    parent._children.push_back(std::move(self));
    if (keepWorldTransform) {
        // Solves parent * local = world for local. With unrotated, unscaled parents, a node at
        // world x = 12 under a new parent at x = 10 gets local x = 2.
        const glm::mat4 local = glm::inverse(parent.WorldMatrix()) * world;
        _position = glm::vec3(local[3]);
        _scale = glm::vec3(glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                           glm::length(glm::vec3(local[2])));
        _rotation = glm::quat_cast(
            glm::mat3(glm::vec3(local[0]) / _scale.x, glm::vec3(local[1]) / _scale.y, glm::vec3(local[2]) / _scale.z));
    }
    MarkTransformDirty();
    RefreshActivation();
}

// Takes one name per turn: "arm/hand" looks for "arm" among the children, then for "hand" among
// that child's. An empty path returns this node, a missing name null, and the first of several
// equal names wins.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name && !child->_destroying) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

void Node::Destroy() {
    if (_destroying) return;
    // Set before deactivating; from here on RefreshActivation keeps the node inactive, even after
    // SetActive(true).
    _destroying = true;
    SetActive(false);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    added.OnAwake();
    // OnAwake may itself have activated the node, and RefreshActivation then enabled this
    // component already; the check prevents a second OnEnable.
    if (_activeInTree && !added._enabled) {
        added._enabled = true;
        added.OnEnable();
    }
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

void Node::MakeRoot() {
    _parent = nullptr;
    RefreshActivation();
}

void Node::RefreshActivation() {
    const bool active = _activeSelf && (_parent ? _parent->_activeInTree : true) && !_destroying;
    // The children depend on this value alone from above, so when it stays the same the whole
    // subtree can be skipped.
    if (active == _activeInTree) return;
    _activeInTree = active;
    // Walked by index because a callback may attach components, and growth of the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._enabled == active) continue;
        component._enabled = active;
        active ? component.OnEnable() : component.OnDisable();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActivation();
}

void Node::SetLocalPosition(const glm::vec3& position) {
    _position = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    _rotation = rotation;
    MarkTransformDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    _scale = scale;
    MarkTransformDirty();
}

void Node::MarkTransformDirty() {
    // A dirty node has only dirty descendants, as WorldMatrix cleans the ancestors before the node
    // itself. The walk can stop here, and moving a node many times between reads costs one walk.
    if (_worldDirty) return;
    _worldDirty = true;
    for (const auto& child : _children) child->MarkTransformDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _position) * glm::mat4_cast(_rotation);
        local = glm::scale(local, _scale);
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

// Multiplies the rotations up the tree instead of extracting them from the matrix, so scale never
// gets in.
glm::quat Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() * _rotation : _rotation;
}

void Node::SetWorldPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? glm::vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(position, 1)) : position);
}

void Node::SetWorldRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->WorldRotation()) * rotation : rotation);
}

glm::vec3 Node::Forward() const {
    return glm::normalize(glm::vec3(WorldMatrix()[2]));
}

void Node::UpdateTree(double seconds) {
    if (!_activeInTree) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Tested for each component, as an earlier one may have deactivated the node during this
        // loop.
        if (!component._enabled || !_activeInTree) continue;
        if (!component._started) {
            component._started = true;
            RunGuarded([&] { component.OnStart(); });
        }
        RunGuarded([&] { component.Update(seconds); });
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateTree(seconds);
}

void Node::LateUpdateTree(double seconds) {
    if (!_activeInTree) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // A component attached too late for this step's UpdateTree has not started yet, so it gets
        // no LateUpdate before its OnStart.
        if (component._enabled && component._started) RunGuarded([&] { component.LateUpdate(seconds); });
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->LateUpdateTree(seconds);
}

void Node::CollectDestroyed() {
    for (std::size_t i = 0; i < _children.size();) {
        if (_children[i]->_destroying) {
            // Taken out of the list before it dies, so its callbacks no longer find it among the
            // children. The index stays put, because the next child moves into this slot.
            std::unique_ptr<Node> doomed = std::move(_children[i]);
            _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
            doomed.reset();
        } else {
            _children[i]->CollectDestroyed();
            ++i;
        }
    }
}

// Every OnDestroy runs before any component is freed, so components can still reach each other
// there. A second call finds both lists empty and does nothing.
void Node::DestroyNow() {
    // Components end before the children they may point to; the last added ends first.
    for (std::size_t i = _components.size(); i-- > 0;) {
        Component& component = *_components[i];
        // A node that went through Destroy has already had its components disabled; the flag keeps
        // OnDisable from running twice.
        if (component._enabled) {
            component._enabled = false;
            component.OnDisable();
        }
        component.OnDestroy();
    }
    while (!_components.empty()) _components.pop_back();
    while (!_children.empty()) _children.pop_back();
}
