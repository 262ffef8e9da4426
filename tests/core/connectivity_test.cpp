/*
 * Checks that a connectivity query never waits: it answers from the last finished probe and starts
 * a new one for next time. A fake probe lets the test set the answer and count the starts.
 */
#include "core/utils/connectivity.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

class FakeConnectivity : public ConnectivityProbe {
public:
    int probes = 0;
    std::optional<bool> last;
    void Start() override { ++probes; }
    std::optional<bool> LastAnswer() const override { return last; }
};

}  // namespace

TEST(Connectivity, AnswersFromTheLastFinishedProbeAndStartsANewOne) {
    int warnings = 0;
    Engine engine({.log = [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; }});
    FakeConnectivity connectivity;

    EXPECT_FALSE(HasInternetConnection(connectivity));  // no answer yet
    EXPECT_EQ(warnings, 0);
    connectivity.last = true;
    EXPECT_TRUE(HasInternetConnection(connectivity));
    connectivity.last = false;
    // An unknown answer also gives false, but only this known failure logs a warning.
    EXPECT_FALSE(HasInternetConnection(connectivity));
    EXPECT_EQ(warnings, 1);
    // Three queries started three probes, whatever each of them answered.
    EXPECT_EQ(connectivity.probes, 3);
}
