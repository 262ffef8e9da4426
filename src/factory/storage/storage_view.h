#pragma once

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

class StorageView;

struct StorageItemViewInfo {
    glm::vec3 position{0};           // world
    glm::quat rotation{1, 0, 0, 0};  // world
    glm::vec3 scale{1};              // local
};

/// A cargo box: spawned where the cargo comes from, it jumps onto a stack and goes back to its pool when the
/// stack is cleared. Boxes only show cargo; the value is held by the loader or the truck.
class StorageItemView : public Poolable {
public:
    void Spawn(const StorageItemViewInfo& info);
    /// Jumps onto the stack's next place; a box the stack refuses goes back to its pool when it lands.
    void JumpTo(StorageView& storage, std::function<void()> finished, double seconds);
    void Dispose() {
        _jump = {};
        ReturnToPool();
    }

protected:
    void OnDisable() override { _jump = {}; }
    void OnDestroy() override { _jump = {}; }

private:
    Tween _jump;
};

/// The location's pool of cargo boxes, which grows when it runs dry.
class StorageItemsFactory {
public:
    explicit StorageItemsFactory(std::function<StorageItemView&()> makeBox, int initialSize = 10)
        : _pool(std::move(makeBox), initialSize) {}

    StorageItemView& Spawn(const StorageItemViewInfo& info) {
        auto& box = _pool.Spawn();
        box.Spawn(info);
        return box;
    }
    std::size_t SpawnedCount() const { return _pool.SpawnedCount(); }

private:
    Pool<StorageItemView> _pool;
};

/// A small stack of boxes on a loader or in a truck. It holds at most `maxItemsInStorage`; once full, the
/// top place is reused.
class StorageView : public Component {
public:
    glm::vec3 itemOffset{0, 1, 0};
    int maxItemsInStorage = 4;

    int Count() const { return static_cast<int>(_items.size()); }
    glm::vec3 NextItemPosition() const;
    /// Takes the box under the stack either way; false when the stack is full.
    bool TryAddItem(StorageItemView& box);
    /// Moves every box onto another stack at once; boxes it has no room for go back to their pool.
    void TransferTo(StorageView& other);
    void TakeLastOrIgnore(const std::function<void(StorageItemView&)>& action);
    void GetLastOrIgnore(const std::function<void(StorageItemView&)>& action) const;
    void Clear();

private:
    void Compact();

    std::vector<Handle<StorageItemView>> _items;  // bottom first
};
