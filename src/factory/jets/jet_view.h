#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/pool.h"
#include "factory/city/view_factory.h"

class JetAi;
class MeshRenderer;
class Waypoint;

/// The spawn record of a jet: where it takes off, where it flies off the scene, and its contract's colours.
struct JetViewInfo {
    Waypoint* startWaypoint = nullptr;
    Waypoint* targetWaypoint = nullptr;
    glm::vec4 mainColor{1};
    glm::vec4 secondColor{1};
};

/// A delivery jet of the third location: it takes off in its contract's colours, flies once along the
/// waypoints and goes back to its pool. The pool is the run's, the waypoints are the scene's: a jet whose
/// scene ends goes back to its pool too. The node carries the `JetAi`.
class JetView : public Poolable {
public:
    /// The model's materials of these names take the contract's colours.
    static constexpr std::string_view MainMaterial = "livery";
    static constexpr std::string_view SecondaryMaterial = "liveryTrim";

    void Launch(const JetViewInfo& viewInfo);
    void SetColors(const glm::vec4& mainColor, const glm::vec4& secondaryColor);
    /// Back to the pool.
    void Dispose();

    const glm::vec4& MainColor() const { return _mainColor; }
    const glm::vec4& SecondaryColor() const { return _secondaryColor; }
    JetAi& Mover() const;

protected:
    void OnDespawned() override;
    void Update(double seconds) override;

private:
    Handle<Waypoint> _target;
    std::vector<MeshRenderer*> _renderers;  // the model's, found at the first launch
    glm::vec4 _mainColor{1};
    glm::vec4 _secondaryColor{1};
};

/// Jets from a run-wide pool of three, more made when needed.
class JetsFactory : public ViewFactory<JetView, JetViewInfo> {
public:
    static constexpr int InitialSize = 3;
    explicit JetsFactory(Template makeJet) : ViewFactory(std::move(makeJet), InitialSize) {}
};
