/*
 * Feeds hand-built SDL events to an InputTranslator and checks the finger events that come back.
 * The two builders fill in the events, and each test wraps Translate in a lambda that passes the
 * same scale and picture size. The order of calls matters within a test, because the translator
 * remembers which fingers are down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/window.h"

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so a motion event must be filled through its motion member and a
    // button event through its button member.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A window of 100 x 200 points drawn at twice as many pixels.
constexpr glm::vec2 Scale{2, 2};
constexpr glm::ivec2 Pixels{200, 400};

TEST(InputTranslator, TheMouseIsFingerZeroWhileItsLeftButtonIsDown) {
    InputTranslator translator;
    auto take = [&](const SDL_Event& event) { return translator.Translate(event, Scale, Pixels); };

    EXPECT_TRUE(take(Mouse(SDL_MOUSEMOTION, 10, 10)).empty()) << "no hover";
    EXPECT_TRUE(take(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)).empty());
    auto down = take(Mouse(SDL_MOUSEBUTTONDOWN, 10, 150));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, InputEvent::Type::FingerDown);
    EXPECT_EQ(down[0].finger, 0);
    // x is 10 * 2 = 20; y is 150 * 2 = 300 from the top, so 400 - 300 = 100 from the bottom.
    EXPECT_EQ(down[0].position, glm::vec2(20, 100)) << "pixels, from the bottom";
    EXPECT_EQ(take(Mouse(SDL_MOUSEMOTION, 20, 150))[0].type, InputEvent::Type::FingerMove);
    EXPECT_EQ(take(Mouse(SDL_MOUSEBUTTONUP, 20, 150))[0].type, InputEvent::Type::FingerUp);
    EXPECT_TRUE(take(Mouse(SDL_MOUSEMOTION, 30, 150)).empty());
}

TEST(InputTranslator, TouchFingersGetSmallNumbersFromOne) {
    InputTranslator translator;
    auto take = [&](const SDL_Event& event) { return translator.Translate(event, Scale, Pixels); };

    const auto first = take(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].finger, 1);
    // 0.5 * 200 = 100 across; 0.25 * 400 = 100 down, which is 300 from the bottom. Scale plays no
    // part here.
    EXPECT_EQ(first[0].position, glm::vec2(100, 300));
    EXPECT_EQ(take(Finger(SDL_FINGERDOWN, 42, 0, 0))[0].finger, 2);
    EXPECT_EQ(take(Finger(SDL_FINGERUP, 9001, 0, 0))[0].finger, 1);
    // Finger 42 still holds 2, so the newcomer takes the lowest free number.
    EXPECT_EQ(take(Finger(SDL_FINGERDOWN, 7, 0, 0))[0].finger, 1) << "a lifted finger's number is free again";
    EXPECT_TRUE(take(Finger(SDL_FINGERMOTION, 12345, 0, 0)).empty()) << "a finger that never came down";

    translator.Reset();
    EXPECT_TRUE(take(Finger(SDL_FINGERUP, 42, 0, 0)).empty()) << "forgotten";
    EXPECT_EQ(take(Finger(SDL_FINGERDOWN, 8, 0, 0))[0].finger, 1);
}

}  // namespace
