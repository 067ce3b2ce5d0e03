#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class Camera;
}

namespace Korvel::Fx {

/// Keeps its object's forward axis pointing back at the camera's.
class LookAtCamera final : public Behaviour {
public:
    static void Describe(Fields<LookAtCamera>& fields);

protected:
    void OnFrame() override;

private:
    Ref<Camera> _camera;  ///< Absent: the main camera, once there is one.
};

}  // namespace Korvel::Fx
