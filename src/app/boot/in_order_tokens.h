#pragma once

#include <cstddef>
#include <deque>

#include "engine/reactive/subscription.h"

/// The tokens of one-shot actions that run in the order they were made, as equal delays and next-frame
/// actions do. The token of each one that has run is let go when another is added, so that a long run holds
/// only the tokens of actions still to come.
class InOrderTokens {
public:
    void Add(Subscription token) {
        for (; _ran > 0; --_ran) _tokens.pop_front();
        _tokens.push_back(std::move(token));
    }
    /// Each action calls this as it runs.
    void Ran() { ++_ran; }
    void Clear() {
        _tokens.clear();
        _ran = 0;
    }

private:
    std::deque<Subscription> _tokens;  // oldest first
    std::size_t _ran = 0;              // of the oldest, those whose action has run
};
