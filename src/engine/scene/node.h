#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

/// A named place in the scene tree with a transform and components. A parent owns its children and a node
/// owns its components. `Destroy` takes effect at the end of the step, so code running now can still use it.
class Node : public Trackable {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    /// The names from the root down to this node, separated by '/'.
    std::string Path() const;

    // Tree

    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& AddChild(std::string name);
    /// Moves this node under another parent, keeping its world transform when asked.
    void SetParent(Node& parent, bool keepWorldTransform = false);
    /// The descendant at a '/'-separated path of child names, or null.
    Node* Find(std::string_view path) const;
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        if (auto* own = Get<T>()) return own;
        for (const auto& child : _children) {
            if (auto* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : _children) child->GetAllInChildren(found);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Activation

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _activeInTree; }

    // Transform, relative to the parent. Angles are in radians; y is up and positive yaw turns right.

    const glm::vec3& LocalPosition() const { return _position; }
    const glm::quat& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(glm::vec3(scale)); }

    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    /// The node's forward axis (+z) in world space.
    glm::vec3 Forward() const;

    // Engine side

    /// Runs the step's callbacks of this subtree's active components, in tree order.
    void UpdateTree(double seconds);
    void LateUpdateTree(double seconds);
    /// Destroys the nodes of this subtree whose `Destroy` was called.
    void CollectDestroyed();
    /// Marks a subtree as the root of a tree: active, with no parent.
    void MakeRoot();

private:
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void MarkTransformDirty();
    void DestroyNow();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _activeSelf = true;
    bool _activeInTree = false;
    bool _destroying = false;

    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1};
    mutable glm::mat4 _world{1};
    mutable bool _worldDirty = true;
};
