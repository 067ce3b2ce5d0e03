#pragma once

namespace Korvel {

/// The shape of a change over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    Step,    ///< Holds, and jumps at the very end.
    Smooth,  ///< Gentle at both ends: half a cosine wave, so keys at a swing's extremes make a true sine.
    In,
    Out,
    InCubic,
    OutCubic,
    InBack,      ///< Draws back before it leaves.
    OutBack,     ///< Overshoots by a tenth and returns.
    OutElastic,  ///< Rings around the end like a spring.
    OutBounce,   ///< Lands like a dropped ball.
};

/// How much of the change is made at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace Korvel
