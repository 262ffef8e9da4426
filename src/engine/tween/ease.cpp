/*
 * Turns a fraction of time into a fraction of change by picking a curve. Each family is written
 * once, as an "in" curve or, for bounce, as an "out" one, and its other forms are derived by
 * mirroring and joining, which relies on the base curve giving 1 at 1. Eased answers for times
 * outside 0 to 1 itself, so the curves are called only between them.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BackOvershoot = 1.70158;
constexpr double ElasticPeriod = 0.3;  // of the whole tween

double OutBounce(double t) {
    // Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d, and at 2/d
    // the second gives 0.25 + 0.75 = 1.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InElastic(double t) {
    // The offset 10.75 puts the sine a quarter period before zero at t = 1, where it is -1 and the
    // result is 1. The power of two makes the swing grow from about 0.001.
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * Pi) / (ElasticPeriod * 10));
}

// The "in" curve, mirrored for "out" and joined for "in-out".
double Out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}
double InOut(double (*in)(double), double t) {
    // With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double InQuad(double t) {
    return t * t;
}
double InCubic(double t) {
    return t * t * t;
}
double InQuart(double t) {
    return t * t * t * t;
}
double InSine(double t) {
    return 1 - std::cos(t * Pi / 2);
}
double InExpo(double t) {
    return std::pow(2, 10 * t - 10);
}
double InBack(double t) {
    // Negative until t is about 0.63, which is the pull back before the move.
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}
double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

}  // namespace

double Eased(Ease ease, double t) {
    // The end points are exact, whatever the curve's rounding (the exponential ones never quite reach them).
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(InElastic, t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    return t;
}
