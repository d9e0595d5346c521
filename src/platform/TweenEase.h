#pragma once

namespace rw {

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
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic,
};

// Eased progress for t in [0, 1]; 0 -> 0 and 1 -> 1 (back and elastic overshoot in between).
float EaseValue(Ease e, float t);

} // namespace rw
