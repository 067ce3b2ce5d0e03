/*
 * Makes the frame-rate curve repeat after its last key, creating a curve first if none is set, and
 * writes the changed copy back.
 */
#include "devtools/harness/fps_scrambler.h"

namespace Korvel::Test {

void FPSScrambler::Describe(Fields<FPSScrambler>& fields) {
    fields.Add("fpsWaveCurve", &FPSScrambler::fpsWaveCurve);
}

void FPSScrambler::OnStart() {
    if (!fpsWaveCurve.IsValid()) fpsWaveCurve = Animation::Curve::New();
    KeyframeCurve curve = fpsWaveCurve.ToAnimationCurve();
    curve.postWrap = CurveWrap::Loop;
    fpsWaveCurve.UpdateKeys(std::move(curve));
}

}  // namespace Korvel::Test
