#pragma once

#include "foundation/scheduling/routine_manager.h"
#include "foundation/utilities/interpolation_calculator.h"
#include "game/runner/runner_view.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class Camera;
class RigidBody;
}  // namespace Korvel

namespace Korvel::Runner {

/// Drives a camera behind a runner, keeping the offset that it had from the runner when the runner set off.
class RunnerCameraData final : public Core::WiredComponent, public Core::IRotationOwner {
public:
    enum Input { GetSelf = 0 };
    enum Output { AskForTarget = 0 };

    static void Describe(Fields<RunnerCameraData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Follows `character`; none stops the camera. `goTargetImmediately` skips the smoothing of the next update.
    void SetTarget(const Ref<IRunner>& character, bool goTargetImmediately);
    void UpdateCamera();
    /// `pose` as of this frame, carried back from the end of the current physics step.
    Pose Interpolate(const Pose& pose, Vector3 velocity, Vector3 angularVelocity);

    const Pose& CurrentCameraPose() const { return _currentCameraPose; }
    const Ref<Camera>& CameraToUpdate() const { return _camera; }
    void SetCameraToUpdate(const Ref<Camera>& camera) { _camera = camera; }
    const Pose& FollowOffset() const { return _followOffset; }
    const Pose& OldPose() const { return _oldPose; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    float moveForce = 150;
    float angularMoveForce = 12;
    float sideMoveRate = 0.3f;  ///< The share of the runner's side offset that the camera follows.
    float upMoveRate = 0.2f;
    Quaternion rotation;
    bool updateMainCamera = true;

private:
    /// The followed runner; it is ready once it has started running.
    class Target {
    public:
        void SetCharacter(const Ref<IRunner>& character);
        bool HasCharacter() const { return static_cast<bool>(_character); }
        Vector3 Velocity() const { return _character->Velocity(); }
        /// False until the runner runs. On the first pose it takes the camera's offset from the runner.
        bool TryGetTargetPose(RunnerCameraData& data, Pose& pose);
        Pose GetTargetPose(const RunnerCameraData& data) const;

    private:
        Ref<IRunner> _character;
        bool _isReady = false;
    };

    class UpdateRoutines {
    public:
        void EnsureStart(RunnerCameraData& data);
        void Stop() { _update.Stop(); }

    private:
        RoutineManager::Routine _update;
    };

    void DelayedStart();
    void MoveCamera(const Pose& pose) const;

    Ref<Core::LevelPlayer> _player;
    UpdateRoutines _updateRoutines;
    Target _target;
    Ref<Camera> _camera;
    Pose _followOffset;
    Pose _oldPose;
    Ref<RigidBody> _cameraTarget;
    InterpolationCalculator _interpolation;
    bool _goTargetImmediately = false;
    Pose _currentCameraPose;
};
using RunnerCameraComponent = Core::ComponentDefinitionOf<RunnerCameraData>;

}  // namespace Korvel::Runner
