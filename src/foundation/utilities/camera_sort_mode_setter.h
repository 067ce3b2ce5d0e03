#pragma once

#include "engine/render/camera.h"

namespace Korvel {

/// Tells the camera on its object how to order see-through things.
class CameraSortModeSetter final : public Component {
public:
    static void Describe(Fields<CameraSortModeSetter>& fields) {
        fields.Add("transparencyMode", &CameraSortModeSetter::transparencyMode);
    }

    void UpdateCamera() {
        if (const Ref<Camera> camera = GetComponent<Camera>()) camera->transparencySortMode = transparencyMode;
    }

    TransparencySortMode transparencyMode = TransparencySortMode::Default;

protected:
    void OnCreate() override { UpdateCamera(); }
};

}  // namespace Korvel
