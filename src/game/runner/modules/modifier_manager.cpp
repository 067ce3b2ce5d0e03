/*
 * Runs a runner's modifiers in the order they were added, each seeing the move data and pose as
 * the one before left them. A new rotation is written to the transform here, while the position is
 * only returned for the caller to move from.
 */
#include "game/runner/modules/modifier_manager.h"

#include "game/runner/runner_controller.h"

namespace Korvel::Runner {

int ModifierManager::IndexOf(const IRunnerModifier& modifier) const {
    const auto entry = std::ranges::find(_modifiers, &modifier, [](const auto& each) { return each.modifier.get(); });
    return entry == _modifiers.end() ? -1 : static_cast<int>(entry - _modifiers.begin());
}

bool ModifierManager::AddModifier(std::shared_ptr<IRunnerModifier> modifier, float time) {
    if (IndexOf(*modifier) >= 0) return false;
    _modifiers.push_back({std::move(modifier), time});
    return true;
}

Vector3 ModifierManager::Update(RunnerController& runner, MoveData& data) {
    const Pose before = runner.GetTransform().GetPose();
    Pose pose = before;
    for (int index = 0; index < Count();) {
        // A copy, so the modifier stays alive and valid even if Modify adds another and the vector
        // reallocates.
        const auto [modifier, startTime] = _modifiers[index];
        if (modifier->Modify(Time::Now() - startTime, data, pose, runner)) {
            ++index;
        } else {
            // The next entry slides into this index, so it isn't advanced.
            _modifiers.erase(_modifiers.begin() + index);
        }
    }
    if (pose.rotation != before.rotation) runner.GetTransform().SetRotation(pose.rotation);
    return pose.position;
}

}  // namespace Korvel::Runner
