/*
 * Replaces the open scene on the next frame, building the new one under a fresh root node.
 */
#include "app/boot/scene_loader.h"

#include "engine/time/time.h"

SceneLoader::SceneLoader(Node& parent, SceneBuilder builder) : _parent(parent), _builder(std::move(builder)) {}

SceneLoader::~SceneLoader() {
    // Pending loads hold `this`, so they are dropped first. Unlike Close, this leaves the root
    // node in the tree.
    _loads.Clear();
    _context.reset();
}

void SceneLoader::Close() {
    _loads.Clear();
    _context.reset();
    if (_root) _root->Destroy();
    _root = nullptr;
}

void SceneLoader::Load(SceneNames name, std::function<void()> onLoaded) {
    // Checked when the load is requested, not when it runs.
    if (name == _activeScene) {
        if (onLoaded) onLoaded();
        return;
    }
    _loads.Add(Time::NextFrame([this, name, onLoaded = std::move(onLoaded)] {
        _loads.Ran();
        Replace(name);
        if (onLoaded) onLoaded();
    }));
}

void SceneLoader::Replace(SceneNames name) {
    // The old scene's services end before its nodes, which go at the end of this step.
    _context.reset();
    if (_root) _root->Destroy();
    _root = &_parent.AddChild(std::string(ToString(name)));
    _activeScene = name;
    _context = _builder(name, *_root);
}
