/*
 * Follows events from the static AnalyticsManager calls to a recording sink set on the engine.
 * Values of mixed types go in; plain ints and doubles arrive as numbers, the other types tried
 * here as text. With no engine, or an engine without a sink, an event is dropped.
 */
#include "core/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <span>

#include "core/ids/level_ids.h"
#include "engine/engine.h"

namespace {

struct SentEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class RecordingAnalytics : public AnalyticsSink {
public:
    std::vector<SentEvent> events;
    void Send(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The view and the span only borrow the caller's data, so the event is copied to outlive
        // the call.
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperties(std::span<const AnalyticsParameter> properties) override {
        events.push_back({"properties", {properties.begin(), properties.end()}});
    }
};

using Value = decltype(AnalyticsParameter::value);

}  // namespace

TEST(AnalyticsManager, SendsTheKeysTextAndTypedParameters) {
    Engine engine({});
    RecordingAnalytics analytics;
    engine.SetAnalytics(&analytics);

    AnalyticsManager::SetEventWithParams(AnalyticsKeys::app_opened, {{AnalyticsKeys::app_version, "1.2.0"}});
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::booster_spawned,
                                         {{AnalyticsKeys::location, GameLevelId::Level2},
                                          {AnalyticsKeys::type, AnalyticsInstantCash},
                                          {"count", 5},
                                          {AnalyticsKeys::value, 2.5},
                                          {AnalyticsKeys::price, BigAmount(1500)},
                                          {"big", std::int64_t{1} << 40},
                                          {AnalyticsKeys::sound, true},
                                          {AnalyticsKeys::id, ObjectId(TruckId::Truck2)}});
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::settings_opened);

    // ASSERT ends the test on a wrong count, before the indexing below can run past the end.
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[0].name, "app_opened");
    ASSERT_EQ(analytics.events[0].parameters.size(), 1u);
    EXPECT_EQ(analytics.events[0].parameters[0].name, "app_version");
    EXPECT_EQ(analytics.events[0].parameters[0].value, Value(std::string("1.2.0")));

    const auto& boost = analytics.events[1].parameters;
    ASSERT_EQ(boost.size(), 8u);
    EXPECT_EQ(boost[0].value, Value(std::string("Level2")));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // \x81 would swallow the "a" of "ash".
    EXPECT_EQ(boost[1].value, Value(std::string("instant_\xD1\x81"
                                                "ash")));  // Cyrillic es, as the backend expects
    EXPECT_EQ(boost[2].name, "count");
    EXPECT_EQ(boost[2].value, Value(5));
    EXPECT_EQ(boost[3].value, Value(2.5));
    // An amount goes out as its short display text, which keeps only three digits.
    EXPECT_EQ(boost[4].value, Value(std::string("1.50K")));
    // 2^40 does not fit in 32 bits and goes out as decimal text, unlike the int above.
    EXPECT_EQ(boost[5].value, Value(std::string("1099511627776")));
    EXPECT_EQ(boost[6].value, Value(std::string("True")));
    EXPECT_EQ(boost[7].value, Value(std::string("Truck2")));
    EXPECT_TRUE(analytics.events[2].parameters.empty());
}

TEST(AnalyticsManager, DropsEventsWhenNoPortIsSet) {
    AnalyticsManager::SetEventWith("no_engine");
    Engine engine({});
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::app_closed, {{AnalyticsKeys::session_duration, 60}});
    RecordingAnalytics analytics;
    engine.SetAnalytics(&analytics);
    AnalyticsManager::SetCustomUserProperties({{"tier", "gold"}});
    // Dropped events are not queued: once the sink is set, only the properties arrive.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "properties");
}
