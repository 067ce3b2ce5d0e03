#pragma once

#include <memory>

#include "animation/curve.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/scheduling/routine_manager.h"
#include "game/road/road_element.h"
#include "game/runner/character/road_runner_body.h"
#include "game/runner/runner_view.h"
#include "kits/input/character_input.h"

namespace Korvel {
struct Axis;
}

namespace Korvel::Runner {

class RoadRunnerCharacter;

enum class RoadRunnerRotationMode { None = 0, Update = 2 };

/// Keeps a road runner character's anchor on the road and pulls its body after the anchor, within its side limit.
class RoadRunnerMoveModule {
public:
    static void Describe(Fields<RoadRunnerMoveModule>& fields);

    void Init(const Pose& localPose, const RoadTracker& tracker);
    void UpdatePosition(RoadTracker& tracker, Vector2 input, IRoadRunnerBody& body, float deltaTime);
    /// Puts a body beyond the limit back on it, without its outward speed.
    void ClampSides(IRoadRunnerBody& body, Vector3 right, Vector3& position);
    /// The way the body's motion faces, or its own rotation while it hardly moves. Always true.
    bool TryCalculateLookRotation(const IRoadRunnerBody& body, const Axis& axes, Quaternion& rotation) const;

    /// The anchor.
    const Pose& CenterPose() const { return _pose; }
    Quaternion Rotation() const { return _pose.rotation; }

    float speed = 12;
    float sideSpeed = 5;
    float maxSideLimit = 2;
    float maxForce = 300;
    float maxTorque = Math::Infinity;
    float turnPercentage = 0;  ///< How much of its side speed the character turns towards.
    bool rotateAccordingToGround = false;
    bool dontStuck = false;  ///< The anchor runs on even when the body lags behind it.
    RoadRunnerRotationMode rotationUpdateMode = RoadRunnerRotationMode::Update;
    float SideOffset = 0;

private:
    Pose _pose;
};

/// A jump along a curve of heights, for callers that step it with the body's position; the character doesn't.
class RoadRunnerJumpModule {
public:
    static void Describe(Fields<RoadRunnerJumpModule>& fields);

    void Init() { _jumpTime = -Math::Infinity; }
    /// Works out the height for this step and writes the place to move to into `position`.
    void Update(const RoadRunnerCharacter& runner, Vector3& position, float deltaTime);
    void HandleJump(bool jumpInput, float deltaTime);
    /// Just after a take-off, the ground can't start another.
    bool GroundDisabled() const { return Time::FixedNow() - _jumpTime < 0.2f; }

    Animation::Curve jumpCurve;  ///< The share of the full height, over seconds.
    float maxJumpHeight = 0;
    float UpOffset = 0;
    float jumpEndSpeedMultiplayer = 0;
    bool variableJumpHeight = false;  ///< Releasing the button ends the rise.

private:
    /// 0 for a curve without keys, which never rises.
    float CurveTime();

    float _verticalVelocity = 0;
    float _jumpTime = -Math::Infinity;
    float _lastGroundUpOffset = 0;
    bool _jumping = false;
};

/// A road runner for characters moved by physics forces, or by a character capsule, rather than by a swept capsule.
/// Without either, it never moves.
class RoadRunnerCharacter final : public Component, public IRunner, public IRoadElement {
public:
    using MoveModule = RoadRunnerMoveModule;
    using JumpModule = RoadRunnerJumpModule;
    using RotationUpdateMode = RoadRunnerRotationMode;
    using IBody = IRoadRunnerBody;

    static void Describe(Fields<RoadRunnerCharacter>& fields);

    void FindBody();
    void SetTracker(Core::LevelPlayer& player, const RoadTracker& tracker, const Pose& localOffset) override;
    void MoveUpdate();

    Vector3 Velocity() const override { return _body ? _body->Velocity() : Vector3(); }
    Pose AnchorPose() const override { return moveModule.CenterPose(); }
    float SideOffset() const override { return moveModule.SideOffset; }
    float UpOffset() const override { return jumpModule.UpOffset; }
    void SetUpOffset(float offset) { jumpModule.UpOffset = offset; }
    bool IsRunning() const override { return Enabled() && _roadTracker.IsValid(); }
    bool OnGround() const { return _body && _body->OnGround(); }
    const Ref<Core::LevelPlayer>& Player() const { return _player; }
    const std::shared_ptr<IBody>& Body() const { return _body; }
    void SetBody(std::shared_ptr<IBody> body) { _body = std::move(body); }

    MoveModule moveModule;
    JumpModule jumpModule;
    CharacterInput input;

private:
    std::shared_ptr<IBody> _body;
    RoadTracker _roadTracker;
    Ref<Core::LevelPlayer> _player;
};

}  // namespace Korvel::Runner
