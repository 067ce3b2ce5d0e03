/*
 * Turns the object every frame by `speed` times the frame's duration, so the rate doesn't depend
 * on the frame rate.
 */
#include "samples/turntable.h"

namespace Korvel::Samples {

void Turntable::Describe(Fields<Turntable>& fields) {
    fields.Add("speed", &Turntable::speed);
}

void Turntable::OnFrame() {
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * Quaternion::Euler(speed * Time::Delta()));
}

}  // namespace Korvel::Samples
