#pragma once

#include <unordered_set>

#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "game/runner/modules/modifier_manager.h"

namespace Korvel {
class MeshRenderer;
}

namespace Korvel::Runner {

/// Changes the speed of a runner inside its trigger, and scrolls the belt's texture.
class ConveyorBelt final : public Behaviour, public ITriggerHandler, public IRunnerModifier {
public:
    static void Describe(Fields<ConveyorBelt>& fields);

    bool Modify(float modifierTime, MoveData& data, Pose& pose, RunnerController& controller) override;

    Ref<MeshRenderer> rd;
    std::unordered_set<Ref<RunnerController>> characterEntered;
    float speedFactor = 0.5f;
    float textureOffsetSpeed = 0;  ///< Repeats of the texture per second.
    int materialIndex = 2;

protected:
    void OnFrame() override;
    /// No exit is reported for a belt that is gone.
    void OnDestroy() override { characterEntered.clear(); }

private:
    void OnTriggerBegan(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

    float _offsetY = 0;
};

}  // namespace Korvel::Runner
