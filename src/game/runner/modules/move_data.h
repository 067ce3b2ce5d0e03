#pragma once

namespace Korvel {
template <class T>
class Fields;
}

namespace Korvel::Runner {

enum class RotationUpdateMode {
    None = -1,
    LookForward = 0,
    InputDirection = 1,
    InputBySpeed = 2,  ///< The input, weighted by the two speeds.
};

enum class GravityMode { None = -1, Global = 0, LocalToRoad = 1 };

/// How a runner moves. Speeds are units per second at an input of 1.
struct MoveData {
    static void Describe(Fields<MoveData>& fields);

    float speed = 5;
    float sideSpeed = 5;
    float maxSideLimit = 3;  ///< To either side of the centre line.
    RotationUpdateMode rotatoinMode = RotationUpdateMode::LookForward;
    GravityMode gravityMode = GravityMode::Global;
    float gravityScale = 1;
    float rotationLerpAmount = 0.2f;  ///< The share of a turn made in 1/60 s; 0 turns at once.
};

}  // namespace Korvel::Runner
