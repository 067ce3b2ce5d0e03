#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/road/road_element.h"
#include "game/runner/modules/animation_module.h"
#include "game/runner/modules/ground_module.h"
#include "game/runner/modules/modifier_manager.h"
#include "game/runner/modules/move_module.h"
#include "game/runner/runner_view.h"
#include "kits/input/character_input.h"

namespace Korvel::Runner {

/// Runs a character capsule along the road by its `input`: x steers and y drives. Disabling it freezes the runner and
/// its modifiers.
class RunnerController final : public Component, public IRunner, public IRoadElement {
public:
    using MoveData = Runner::MoveData;
    using IModifier = IRunnerModifier;

    /// Given to its object when it is created.
    static constexpr std::string_view c_tag = "RunnerController";

    static void Describe(Fields<RunnerController>& fields);

    /// The runner that `collider` is the capsule of; absent for any collider whose object lacks the tag.
    static Ref<RunnerController> TryGet(const Collider& collider);

    /// Starts the runner; once for a level.
    void SetTracker(Core::LevelPlayer& player, const RoadTracker& tracker, const Pose& localOffset) override;
    /// Makes the anchor jump to another road position.
    void SetRoadParameters(int pieceIndex, float percentage);
    /// False when it is at work already. A component adds itself as `Retain(*this)`.
    bool AddModifier(std::shared_ptr<IModifier> modifier);
    /// Counts as airborne for at least `time` seconds.
    void DisableGround(float time) { groundModule.DisableGround(time); }
    void MoveUpdate();

    Vector3 Velocity() const override { return moveModule.Velocity(); }
    Pose AnchorPose() const override { return moveModule.AnchorePose(); }
    float SideOffset() const override { return moveModule.SideOffset(); }
    float UpOffset() const override { return moveModule.UpOffset(); }
    bool IsRunning() const override { return Enabled() && _roadTracker.IsValid(); }
    /// Where he stood before his last move, so that a contact found after it can tell where along it he came in.
    Vector3 LastMoveStart() const { return _lastMoveStart; }

    const Ref<Core::LevelPlayer>& Player() const { return _player; }
    float Height() const { return moveModule.Height(); }
    bool OnGround() const { return groundModule.GetOnGround(); }
    Vector3 GroundNormal() const { return groundModule.GroundNormal(); }
    float GetTime() const { return Time::Now(); }
    float DeltaTime() const { return Time::Delta(); }

    const Ref<RoadGeneratorData>& Road() const { return _roadTracker.roadGenerator; }
    int RoadPieceIndex() const { return _roadTracker.CurrentItemIndex(); }
    float RoadPiecePercentage() const { return _roadTracker.CurrentPercentage(); }
    Vector3 RoadDirectionDerivative() const { return _roadTracker.CurrentDerivative(); }
    Vector3 RoadDirectionSecondDerivative() const { return _roadTracker.CurrentSecondDerivative(); }

    CharacterInput input;
    AnimationModule animationModule;
    MoveModule moveModule;
    GroundModule groundModule;
    MoveData moveData;

protected:
    void OnCreate() override;

private:
    ModifierManager _modifierManager;
    Ref<Core::LevelPlayer> _player;
    RoadTracker _roadTracker;
    Vector3 _lastMoveStart;
};

/// Between the world and the plane that the runner travels in, where x is along the road and y is up.
namespace RunnerControllerExtensions {

Vector2 PositionToLocal2D(const RunnerController& controller, Vector3 position);
Vector2 VelocityToLocal2D(const RunnerController& controller, Vector3 velocity);
Vector3 VelocityFromLocal2D(const RunnerController& controller, Vector2 velocity);

}  // namespace RunnerControllerExtensions

}  // namespace Korvel::Runner
