#pragma once

#include "engine/scene/scene_object.h"

namespace Korvel::Shooter {

/// The road and conveyor under a stretch that only the classic ends show.
class EmptyRoadVisibility final : public Component {
public:
    static void Describe(Fields<EmptyRoadVisibility>& fields);

    void SetMeshVisibility(bool state);

    Ref<SceneObject> roadMesh;
    Ref<SceneObject> conveyorMesh;
};

}  // namespace Korvel::Shooter
