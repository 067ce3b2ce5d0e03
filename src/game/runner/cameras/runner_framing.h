#pragma once

#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "game/runner/runner_view.h"

namespace Korvel::Runner {

/// The runner on or below the component that a signal answered with.
inline Ref<IRunner> FindRunner(const Value& answer) {
    const auto component = answer.AsRef<Component>();
    return component ? component->GetComponentInChildren<IRunner>() : nullptr;
}

/// `anchor`, shifted by a share of the runner's offsets: a camera that follows this sways less than the runner.
inline Pose FollowedPose(const IRunner& runner, const Pose& anchor, float sideMoveRate, float upMoveRate) {
    const Vector3 shift(runner.SideOffset() * sideMoveRate, runner.UpOffset() * upMoveRate, 0);
    return {anchor.TransformPoint(shift), anchor.rotation};
}

}  // namespace Korvel::Runner
