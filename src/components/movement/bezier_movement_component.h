#pragma once

#include <memory>
#include <vector>

#include "components/movement/i_movement_module.h"
#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"
#include "geometry/paths/bezier_path_3d.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::HyperCasualSetup {

using Core::BaseComponent;
using Core::Components::IMovementModule;

/// Moves 2D bodies along a path at a speed that approaches its target at a steady rate. Signals play, reverse, stop
/// and reset every body or a selected one; an end of the path fires an output and is handled by the mode.
class BezierMovementComponentData final : public Core::Wired<BaseComponent>,
                                          public IMovementModule,
                                          public Core::IRotationOwner {
public:
    enum class Mode { Normal = 0, Loop = 1, ContinueFromEnd = 2, ResetOnFinish = 3 };
    enum class PlayState { Stopped = 0, Forward = 1, Backward = -1, Stopping = 2 };
    enum class IntendedDirection { None = 0, Forward = 1, Backward = -1 };
    enum class AlignAxis { Right = 0, Bottom = 90, Left = 180, Top = 270 };

    enum Input {
        Select = 0,
        PlayForward = 1,
        PlayBackward = 2,
        Stop = 3,
        Reset = 4,
        ResetToEnd = 5,
        SetDirection = 6,
        SetDamping = 7,
    };
    enum Output { AskForBodies = 0, ForwardEnd = 1, OtherEnd = 2 };

    /// One body on the path.
    class ConnectedBody {
    public:
        ConnectedBody(int index, BezierMovementComponentData& data, Ref<RigidBody2D> body);

        const Ref<RigidBody2D>& Body() const { return _rb; }
        void SetBody(Ref<RigidBody2D> body) { _rb = std::move(body); }
        float Direction() const { return _direction; }
        void SetDirection(float direction);
        PlayState State() const { return _state; }
        void SetState(PlayState state);
        bool IsPlaying() const { return !_pause; }
        float Speed() const { return _speed; }
        float Damping() const { return _damping; }
        int BodyIndex() const { return _bodyIndex; }

        void Play(float direction);
        void Pause();
        /// Slows down by its damping, then pauses.
        void Stop();
        void LeaveClosingSegment();
        void SetMaxSpeed(float speed);
        void SetDamping(float damping) { _damping = damping; }
        void ToStart();
        void ToEnd();
        /// Puts the body where the walk is, at once.
        void PlaceBody() const;
        float NormalizedTime() const;
        /// Moves one physics step; true when it ran past an end.
        bool MoveAlong(float dt);
        void HandleEnd();
        void ApproachSpeed(float dt);
        void FinishStopping();

    private:
        bool AtStart() const;
        bool ClosedNormal() const;
        Vector3 CurrentPoint() const;
        void DriveBody(float dt) const;
        PlayState StateFromSpeed() const;

        int _bodyIndex;
        Ref<BezierMovementComponentData> _data;
        Ref<RigidBody2D> _rb;
        BezierPath3D::SegmentEnumerator _pathEnumerator;
        IntendedDirection _lastIntendedDirection = IntendedDirection::None;
        PlayState _state = PlayState::Stopped;
        Vector3 _offset;
        float _maxSpeed;
        float _targetSpeed = 0;
        float _speed = 0;
        float _direction = 1;
        float _damping;
        bool _pause = true;
    };

    static void Describe(Fields<BezierMovementComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override;
    /// Every input answers with this component.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    int AddBody(const Ref<RigidBody2D>& body, float normalizedTime) override;
    void SetSpeed(int id, float speed) override;
    void RemoveBody(int id) override;
    void SetBody(int id, const Ref<RigidBody2D>& body) override;
    float GetNormalizedTime(int id) const override;
    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    const std::vector<ConnectedBody>& Bodies() const { return _connectedBodies; }
    const BezierPath3D& WorldPath() const { return _path; }

    float maxSpeed = 3.0f;           ///< Path length per second at direction 1.
    float damping = Math::Infinity;  ///< Speed units per second; infinity changes speed at once.
    bool autoStart = false;
    Mode mode = Mode::Normal;
    bool enableDebugButtons = false;
    bool applyRotation = false;  ///< Turns bodies to face where they go.
    float forwardAngleOffset = float(AlignAxis::Top);
    float backwardAngleOffset = float(AlignAxis::Bottom);
    std::shared_ptr<BezierPath3D> path;  ///< In the component's own frame.

private:
    void CollectBodies();
    void Update(float progress, const Value& data);
    void UpdateBody(std::size_t index, float dt);
    void EnsureRunning();
    /// The bodies that signals address now.
    template <class F>
    void ForAddressed(const F& action);
    int AddConnected(const Ref<RigidBody2D>& body);

    Ref<Core::LevelPlayer> _player;
    std::vector<ConnectedBody> _connectedBodies;
    RoutineManager::Routine _routine;
    BezierPath3D _path;
    int _selectedIndex = -1;
    int _nextBodyIndex = 0;
    Quaternion _rotation;
    Ref<SceneObject> _debugPanel;
};
using BezierMovementComponent = Core::ComponentDefinitionOf<BezierMovementComponentData>;

}  // namespace Korvel::HyperCasualSetup
