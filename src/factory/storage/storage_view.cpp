/*
 * Moves cargo boxes onto stacks, between stacks and back to their pool. A stack holds handles, so
 * a box that has gone leaves an empty one behind, which Compact removes. The next place must be
 * read before TryAddItem, because adding a box moves that place up.
 */
#include "factory/storage/storage_view.h"

#include <algorithm>

void StorageItemView::Spawn(const StorageItemViewInfo& info) {
    GetNode().SetWorldPosition(info.position);
    GetNode().SetWorldRotation(info.rotation);
    GetNode().SetLocalScale(info.scale);
}

void StorageItemView::JumpTo(StorageView& storage, std::function<void()> finished, double seconds) {
    glm::vec3 end = storage.NextItemPosition();
    // The box joins the stack at take-off, not on landing, so the next box to jump already aims
    // one place higher.
    bool saved = storage.TryAddItem(*this);
    _jump = {};
    auto sequence = Tween::Sequence();
    sequence.Append(Tween::Move(GetNode(), end, seconds));
    sequence.Join(Tween::Rotate(GetNode(), glm::quat(1, 0, 0, 0), seconds));
    sequence.Join(Tween::Scale(GetNode(), glm::vec3(1), seconds * 0.5));
    // A handle, because the finished callback may do away with the box before it is used again
    // below.
    Handle<StorageItemView> self(this);
    sequence.AppendCallback([self, saved, finished = std::move(finished)] {
        if (finished) finished();
        if (!saved && self) self->ReturnToPool();
    });
    _jump = std::move(sequence);
}

void StorageView::Compact() {
    std::erase_if(_items, [](const Handle<StorageItemView>& box) { return !box; });
}

glm::vec3 StorageView::NextItemPosition() const {
    // With the default offset and a maximum of 4, two boxes put the next at height 2; with 4 boxes
    // it stays at height 3.
    return itemOffset * static_cast<float>(std::min(Count(), maxItemsInStorage - 1));
}

bool StorageView::TryAddItem(StorageItemView& box) {
    Compact();
    box.GetNode().SetParent(GetNode(), true);
    if (Count() >= maxItemsInStorage) return false;
    _items.emplace_back(box);
    return true;
}

void StorageView::TransferTo(StorageView& other) {
    if (&other == this) return;
    Compact();
    auto moving = std::move(_items);
    _items.clear();
    for (auto& box : moving) {
        glm::vec3 at = other.NextItemPosition();
        if (!other.TryAddItem(*box)) {
            box->Dispose();
            continue;
        }
        box->GetNode().SetLocalPosition(at);
        box->GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
        box->GetNode().SetLocalScale(1);
    }
}

void StorageView::TakeLastOrIgnore(const std::function<void(StorageItemView&)>& action) {
    Compact();
    if (_items.empty()) return;
    Handle<StorageItemView> top = _items.back();
    // Removed before the action runs, so the action is free to put the box on a stack again.
    _items.pop_back();
    action(*top);
}

void StorageView::GetLastOrIgnore(const std::function<void(StorageItemView&)>& action) const {
    // Being const, this can't compact the list, so it skips empty handles from the top down.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (*it) {
            action(**it);
            return;
        }
    }
}

void StorageView::Clear() {
    // The list is moved out first, so the stack is already empty while its boxes are disposed of.
    auto boxes = std::move(_items);
    _items.clear();
    for (auto& box : boxes)
        if (box) box->Dispose();
}
