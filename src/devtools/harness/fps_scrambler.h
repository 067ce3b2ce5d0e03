#pragma once

#include "animation/curve.h"
#include "engine/scene/behaviour.h"

namespace Korvel::Test {

/// Holds a curve of frame rates over time, which repeats once it ends.
class FPSScrambler final : public Behaviour {
public:
    static void Describe(Fields<FPSScrambler>& fields);

    Animation::Curve fpsWaveCurve;

protected:
    void OnStart() override;
};

}  // namespace Korvel::Test
