#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/pose.h"
#include "game/runner/modules/move_data.h"

namespace Korvel::Runner {

class RunnerController;

/// Changes how a runner moves for a while: a ramp, a belt, a knock-back.
class IRunnerModifier {
public:
    virtual ~IRunnerModifier() = default;

    /// Runs before every frame's movement, until it returns false. Changes to `data` last for this frame. `pose` is the
    /// runner's, in the world: a new rotation applies at once, and a new position is where the movement starts from.
    virtual bool Modify(float modifierTime, MoveData& data, Pose& pose, RunnerController& controller) = 0;
};

/// A runner's modifiers, in the order they were added. It keeps them alive, so one outlasts its own object.
class ModifierManager {
public:
    int Count() const { return static_cast<int>(_modifiers.size()); }
    /// -1 when it isn't there.
    int IndexOf(const IRunnerModifier& modifier) const;
    /// False when it is there already.
    bool AddModifier(std::shared_ptr<IRunnerModifier> modifier, float time);

    /// Runs them all, and returns the position that this frame's movement starts from.
    Vector3 Update(RunnerController& runner, MoveData& data);

private:
    struct ModifierReference {
        std::shared_ptr<IRunnerModifier> modifier;
        float startTime = 0;
    };

    std::vector<ModifierReference> _modifiers;
};

}  // namespace Korvel::Runner
