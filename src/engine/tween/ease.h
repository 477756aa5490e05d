#pragma once

/// How a tween's progress is spread over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The `Back` eases pass their end by a tenth with this overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at `time` in [0, 1]: exactly 0 and 1 at the ends, perhaps beyond them in between.
float Eased(Ease ease, float time, float overshoot = kDefaultOvershoot);
