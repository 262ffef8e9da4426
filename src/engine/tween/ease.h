#pragma once

/// How a tween's fraction of time maps to its fraction of change. "In" starts slowly, "out" ends slowly.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased fraction for a fraction of time `t` in [0, 1]. Every ease gives exactly 0 at 0 and 1 at 1;
/// back and elastic overshoot on the way.
double Eased(Ease ease, double t);
