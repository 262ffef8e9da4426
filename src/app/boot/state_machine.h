#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "core/named_enum.h"

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class... Payloads>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(Payloads... payloads) = 0;
};

/// One object per state type and one active state. Entering a state exits the active one first, also when it
/// is the same state.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    /// A second state of the same type is a mistake and throws.
    void AddNewState(std::unique_ptr<IExitableState> state) {
        const std::type_index type = typeid(*state);
        if (!_states.emplace(type, std::move(state)).second) {
            throw std::logic_error(std::string("A state of this type is registered already: ") + type.name());
        }
    }

    /// A type that was never registered throws.
    template <class TState, class... Payloads>
    void Enter(Payloads&&... payloads) {
        ChangeState<TState>().Enter(std::forward<Payloads>(payloads)...);
    }

    template <class TState>
    bool IsIn() const {
        return _activeState && typeid(*_activeState) == typeid(TState);
    }

private:
    template <class TState>
    TState& ChangeState() {
        if (_activeState) _activeState->Exit();
        auto* state = GetState<TState>();
        if (!state) throw std::out_of_range(std::string("No state of this type: ") + typeid(TState).name());
        _activeState = state;
        return *state;
    }

    template <class TState>
    TState* GetState() const {
        auto found = _states.find(typeid(TState));
        return found == _states.end() ? nullptr : dynamic_cast<TState*>(found->second.get());
    }

    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};
