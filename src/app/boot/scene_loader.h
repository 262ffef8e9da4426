#pragma once

#include <functional>
#include <memory>

#include "app/boot/in_order_tokens.h"
#include "core/ids/level_ids.h"
#include "engine/scene/node.h"

/// What a loaded scene holds besides its nodes: its container of services, which ends before the nodes.
class SceneContext {
public:
    virtual ~SceneContext() = default;
};

/// Fills the empty root node of a scene and answers the scene's services.
using SceneBuilder = std::function<std::unique_ptr<SceneContext>(SceneNames scene, Node& root)>;

/// Loads one scene at a time under a node of the engine's tree, replacing the one before. The boot scene is
/// the one that is open at start. A load completes at the start of the next step, as an asynchronous load
/// of the engine would; overlapping loads each complete in turn.
class SceneLoader {
public:
    SceneLoader(Node& parent, SceneBuilder builder);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Loading the open scene calls `onLoaded` at once and loads nothing. `onLoaded` may be empty.
    void Load(SceneNames name, std::function<void()> onLoaded);

    /// Ends the open location scene at once, its services before its nodes, as the run ends.
    void Close();
    SceneNames ActiveScene() const { return _activeScene; }
    /// The open location scene's root, if any.
    Node* SceneRoot() const { return _root; }

private:
    void Replace(SceneNames name);

    Node& _parent;
    SceneBuilder _builder;
    SceneNames _activeScene = SceneNames::BootScene;
    Node* _root = nullptr;
    std::unique_ptr<SceneContext> _context;
    InOrderTokens _loads;  // loads in flight; nothing cancels them but the end of the run
};
