#pragma once

/// A service that starts its work one frame after its container's initialisation, once every other service of
/// that container is initialised. Lower priorities activate first; equal ones keep the container's order.
class IActivatalbe {
public:
    virtual ~IActivatalbe() = default;
    virtual int ActivationPriority() const { return 0; }
    virtual void Activate() = 0;
};

/// Activated by the run-wide container.
class IProjectLevelActivatable : public IActivatalbe {};

/// Activated by a location scene's container.
class ISceneActivatable : public IActivatalbe {};
