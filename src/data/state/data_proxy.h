#pragma once

struct GameStateModel;

/// A holder of one part of the live state. It takes its part once at boot and writes every change straight back
/// into the same state object, which lives for the whole run.
class IDataProxy {
public:
    virtual ~IDataProxy() = default;
    virtual void SetGameState(GameStateModel& gameStateModel) = 0;
};
