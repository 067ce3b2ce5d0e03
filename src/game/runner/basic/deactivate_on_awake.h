#pragma once

#include "engine/scene/scene_object.h"

namespace Korvel::Quelbar {

/// Hides its object as soon as that is created.
class DeactivateOnAwake final : public Component {
    void OnCreate() override { GetSceneObject().SetActive(false); }
};

}  // namespace Korvel::Quelbar
