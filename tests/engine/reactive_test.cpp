/*
 * Checks that publishing survives handlers that cancel, subscribe, throw or destroy the subject,
 * and that a property reports its value on subscribing and then on changes.
 */
#include <gtest/gtest.h>

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

TEST(Subject, HandlersMayUnsubscribeSubscribeAndDestroyWhilePublishing) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> calls;
    Subscription first, second, late;
    first = subject->Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // Cancelled before its turn, second never hears the 1, and late, which joins during the
        // publish, does not hear it either.
        second.Cancel();
        late = subject->Subscribe([&](int) { calls.push_back("late"); });
    });
    second = subject->Subscribe([&](int) { calls.push_back("second"); });
    subject->Publish(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));

    calls.clear();
    Subscription destroyer = subject->Subscribe([&](int) { subject.reset(); });
    first.Cancel();
    late.Cancel();
    subject->Publish(2);  // the subject dies inside its own publish
    EXPECT_EQ(subject, nullptr);
}

TEST(Subject, AnExceptionInOneHandlerDoesNotStopTheOthers) {
    Subject<> subject;
    int reached = 0;
    Subscription thrower = subject.Subscribe([] { throw std::runtime_error("boom"); });
    Subscription counter = subject.Subscribe([&] { ++reached; });
    // The exception must stay inside Publish; if it escaped, the test itself would fail.
    subject.Publish();
    EXPECT_EQ(reached, 1);
}

TEST(Property, DeliversTheCurrentValueAtOnceAndOnlyRealChanges) {
    Property<int> level(3);
    std::vector<int> seen;
    {
        Subscription watch = level.Subscribe([&](int value) { seen.push_back(value); });
        level.Set(3);
        level.Set(4);
        level.SetAndNotify(4);
    }
    level.Set(5);  // the token is gone
    // 3 arrives on subscribing, Set(3) changes nothing, Set(4) delivers, and SetAndNotify(4)
    // delivers even an equal value.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
}
