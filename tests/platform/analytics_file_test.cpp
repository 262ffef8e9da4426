/*
 * Sends events to an analytics file in a temporary folder and reads them back as JSON, one object
 * per line. The tests cover the types of the parameters, the size cap with its one older file, and
 * the user properties added to events.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "log_capture.h"
#include "platform/analytics/analytics_file.h"

namespace {

namespace fs = std::filesystem;

// Parsing throws on a broken or half-written line, so reading the file also checks that each line
// is complete.
std::vector<nlohmann::json> Lines(const fs::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct AnalyticsFileTest : ::testing::Test {
    EngineWithLog log;
    // mkdtemp replaces the X characters in place, so it needs a writable string, and it creates a
    // folder of its own for each test.
    fs::path folder = [] {
        auto pattern = (fs::temp_directory_path() / "rivetwing-test-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()));
    }();
    ~AnalyticsFileTest() override { fs::remove_all(folder); }
};

TEST_F(AnalyticsFileTest, WritesOneLinePerEventWithTypedParameters) {
    AnalyticsFile analytics(folder);
    const AnalyticsParameter parameters[] = {{"count", 5}, {"rate", 2.5}, {"location", std::string("Level2")}};
    analytics.Send("app_opened", parameters);
    analytics.Send("settings_opened", {});

    const auto lines = Lines(analytics.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "app_opened");
    EXPECT_EQ(lines[0]["time"], 1'700'000'000);
    EXPECT_TRUE(lines[0]["parameters"]["count"].is_number_integer());
    EXPECT_EQ(lines[0]["parameters"]["rate"], 2.5);
    EXPECT_EQ(lines[0]["parameters"]["location"], "Level2");
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

// Fifty events exceed 400 bytes several times over, so the file is moved aside to the .old name
// more than once and earlier events are dropped.
TEST_F(AnalyticsFileTest, StaysUnderItsCapAndKeepsTheNewestEvents) {
    constexpr std::uintmax_t cap = 400;
    AnalyticsFile analytics(folder, cap);
    for (int i = 0; i < 50; ++i) {
        const AnalyticsParameter number[] = {{"i", i}};
        analytics.Send("tick", number);
    }
    auto old = analytics.Path();
    old += ".old";
    EXPECT_LE(fs::file_size(analytics.Path()), cap);
    EXPECT_LE(fs::file_size(old), cap);
    EXPECT_EQ(Lines(analytics.Path()).back()["parameters"]["i"], 49);
    // The last number in the old file is followed directly by the first in the new one, so no
    // event is lost at the changeover.
    EXPECT_EQ(Lines(old).back()["parameters"]["i"].get<int>() + 1, Lines(analytics.Path()).front()["parameters"]["i"]);
}

TEST_F(AnalyticsFileTest, UserPropertiesTravelWithLaterEvents) {
    AnalyticsFile analytics(folder);
    const AnalyticsParameter properties[] = {{"cohort", std::string("b")}};
    analytics.SetUserProperties(properties);
    analytics.Send("app_opened", {});
    EXPECT_EQ(Lines(analytics.Path())[0]["user"]["cohort"], "b");
}

}  // namespace
