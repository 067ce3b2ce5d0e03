#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Samples {

/// Keeps its object turning, and so carries its children round in circles.
class Turntable final : public Behaviour {
public:
    static void Describe(Fields<Turntable>& fields);

    Vector3 speed{0, 90, 0};  ///< Degrees a second about each local axis.

protected:
    void OnFrame() override;
};

}  // namespace Korvel::Samples
