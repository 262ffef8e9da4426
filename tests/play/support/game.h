#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game_driver.h"

/// The real game booted headless on the shipped data, in a temporary data folder on a virtual clock. A test
/// fails on any error the game logged that it did not expect.
class Game : public GameDriver {
public:
    static constexpr std::int64_t Start = 1'700'000'000;

    explicit Game(ProgramOptions options = {.now = Start}) : GameDriver(std::move(options)) {}
    ~Game() {
        for (const auto& error : UnexpectedErrors()) ADD_FAILURE() << "The game logged an error: " << error;
    }

    ProjectContextInstaller& Project() { return GetApp().Project(); }

    /// Steps until `done` holds; fails the test after `limit` seconds of game.
    void WaitUntil(const std::function<bool()>& done, double limit = 60) {
        for (double waited = 0; !done(); waited += Engine::StepSeconds) {
            if (waited > limit) {
                ADD_FAILURE() << "Still waiting after " << limit << " s";
                return;
            }
            Wait(Engine::StepSeconds);
        }
    }

    /// Whether the log has lines containing each of `parts`, in this order.
    bool LoggedInOrder(const std::vector<std::string>& parts) const {
        auto line = LogLines().begin();
        for (const auto& part : parts) {
            line = std::find_if(line, LogLines().end(),
                                [&](const std::string& text) { return text.find(part) != std::string::npos; });
            if (line == LogLines().end()) return false;
            ++line;
        }
        return true;
    }
    bool Logged(const std::string& part) const { return LoggedInOrder({part}); }
};
