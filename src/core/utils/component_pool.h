#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

/// Spare components of one type on one node, as the sounds manager keeps its audio sources. The node owns
/// the components; the pool never removes one.
template <class T>
class ComponentPool {
public:
    ComponentPool(Node& owner, int initialSize) : _owner(owner) {
        for (int i = 0; i < initialSize; ++i) _spare.emplace_back(_owner.Add<T>());
    }

    /// A spare component, or a new one on the owner when none is left.
    T& Get() {
        while (!_spare.empty()) {
            Handle<T> spare = _spare.back();
            _spare.pop_back();
            if (spare) return *spare;
        }
        return _owner.Add<T>();
    }

    void Release(T& component) { _spare.emplace_back(component); }

private:
    Node& _owner;
    std::vector<Handle<T>> _spare;
};
