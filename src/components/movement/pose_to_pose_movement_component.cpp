/*
 * Moves 2D bodies between poses given relative to the component, by setting their velocities at
 * each fixed physics step. Start schedules Collect, which gathers the bodies and may put them at
 * an initial pose. StartMoving records a target, the pose the body leaves from and the start time;
 * Update works out from these how far the body should be and passes that pose to Drive. A target
 * index of -1 marks a body at rest, and the routine stops when every body rests, so a new move
 * calls EnsureRunning.
 */
#include "components/movement/pose_to_pose_movement_component.h"

#include <cmath>

#include "components/movement/base_movement_module.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

using Data = PoseToPoseMovementComponentData;

void Data::Pose::Describe(Fields<Pose>& fields) {
    fields.Add("position", &Pose::position).Add("angle", &Pose::angle).Add("_autoPlay", &Pose::_autoPlay);
}

void Data::SpeedModule::Describe(Fields<SpeedModule>& fields) {
    fields.Add("mode", &SpeedModule::mode)
        .Add("value", &SpeedModule::value)
        .Add("value2", &SpeedModule::value2)
        .Add("easeMode", &SpeedModule::easeMode);
}

void Data::Describe(Fields<Data>& fields) {
    fields.Base<BaseComponent>()
        .Add("_connections", &Data::_connections)
        .Add("poses", &Data::poses)
        .Add("speedModule", &Data::speedModule)
        .Add("_rotation", &Data::_rotation)
        .Add("initialPoseIndex", &Data::initialPoseIndex);
}

void Data::Start(const InitArgs& args) {
    _player = args.player;
    if (speedModule.easeMode.IsValid()) speedModule.easeMode.EnsureInit(true);
    // GetRealPos adds this angle to each pose, so Start has to run before world poses are asked
    // for.
    _cachedAngle = ConvertToPlanarAngle(_rotation);
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, &Data::Collect));
}

// Turns the pose by the component's rotation, then shifts it. With a quarter turn about z and the
// component at (10, 0), a pose at (2, 0) with angle 5 becomes (10, 2) with angle 95. An index out
// of range throws, so callers check it first.
Data::Pose Data::GetRealPos(int index) const {
    Pose pose = poses.at(static_cast<std::size_t>(index));
    pose.position = (_rotation * Vector3(pose.position, 0)).XY() + position.XY();
    pose.angle += _cachedAngle;
    return pose;
}

Data::Pose Data::CurrentPose(const RigidBody2D& body) {
    return {.position = body.Position(), .angle = body.Rotation()};
}

void Data::Collect(const Value& /*data*/, bool completed) {
    if (!completed) return;
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        if (const Ref<RigidBody2D> body = answers.Current().AsRef<RigidBody2D>())
            _objects.push_back({.body = body, .startPose = CurrentPose(*body)});
    }
    // Without a valid initial pose the bodies stay where they are, and the routine waits for the
    // first MoveTo.
    if (initialPoseIndex < 0 || initialPoseIndex >= std::ssize(poses)) return;
    const Pose initial = GetRealPos(initialPoseIndex);
    for (MovingObject& object : _objects) {
        Transform& transform = object.body->GetTransform();
        transform.SetPosition(Vector3(initial.position, 0));
        transform.SetRotation(Quaternion::Euler(0, 0, initial.angle));
        // AutoPlay complements the stored number: 0 reads as -1 and the body stays here, while -3
        // reads as 2 and sends it on to pose 2.
        if (initial.AutoPlay() < 0) continue;
        StartMoving(object, initial.AutoPlay());
        // Replaces the start pose that StartMoving read from the body, so the move begins exactly
        // at the initial pose whatever the body reports right after its transform was set.
        object.startPose = initial;
    }
    EnsureRunning();
}

// An invalid target is ignored and leaves a move in progress untouched. Starting from the body's
// present pose lets a new target take over halfway without a jump.
void Data::StartMoving(MovingObject& object, int target) {
    if (target < 0 || target >= std::ssize(poses) || !object.body) return;
    object.targetIndex = target;
    object.startPose = CurrentPose(*object.body);
    object.startTime = Time::FixedNow();
}

template <class F>
void Data::ForAddressed(const F& action) {
    // A negative selection addresses all bodies; one past the end addresses none.
    if (_selectedIndex < 0) {
        for (MovingObject& object : _objects) action(object);
    } else if (_selectedIndex < std::ssize(_objects)) {
        action(_objects[static_cast<std::size_t>(_selectedIndex)]);
    }
}

Value Data::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    // Read on demand, because Halt and CountPoses use no number from the input.
    const auto poseIndex = [&] { return Math::ToInt(input.As<float>()); };
    switch (index) {
        case MoveTo: {
            const int target = poseIndex();
            EnsureRunning();
            ForAddressed([&](MovingObject& object) { StartMoving(object, target); });
            break;
        }
        case PlaceAt: {
            const int target = poseIndex();
            if (target < 0 || target >= std::ssize(poses)) break;
            const Pose pose = GetRealPos(target);
            ForAddressed([&](MovingObject& object) {
                if (!object.body) return;
                object.body->MovePosition(pose.position);
                object.body->MoveRotation(pose.angle);
                // Without this, a move in progress would pull the body away from the pose again at
                // the next Update.
                object.targetIndex = -1;
            });
            break;
        }
        case Halt:
            ForAddressed([](MovingObject& object) {
                object.targetIndex = -1;
                if (!object.body) return;
                object.body->SetVelocity({});
                object.body->SetAngularVelocity(0);
            });
            break;
        case Select: _selectedIndex = poseIndex(); break;
        case CountPoses: return static_cast<float>(poses.size());
        default: break;
    }
    return {};
}

void Data::EnsureRunning() {
    // A routine that is still running is kept, as a second one would drive the bodies twice in
    // each step. Before Start there is no player to run it.
    if (!_routine.IsFinished() || !_player) return;
    _routine = _player->FixedActionManager().DoRoutine(Bind(this, &Data::Update));
}

void Data::Drive(MovingObject& object, const Pose& pose, float dt) const {
    // The speed closes the gap in a single step: 0.1 units with a step of 0.02 gives 5 units per
    // second.
    object.body->SetVelocity((pose.position - object.body->Position()) / dt);
    object.body->SetAngularVelocity((pose.angle - object.body->Rotation()) / dt);
    object.updated = true;
}

void Data::Update(float /*accumulatedTime*/) {
    const float dt = Time::FixedDelta();
    bool busy = false;
    for (MovingObject& object : _objects) {
        if (!object.body) continue;
        if (object.targetIndex < 0) {
            if (object.updated) {
                object.body->SetVelocity({});
                object.body->SetAngularVelocity(0);
            }
            continue;
        }
        // Also set on the step that arrives, so the routine lives for one more Update, which
        // clears the velocities.
        busy = true;
        if (speedModule.mode == SpeedMode::AccelerationSpeed) continue;
        const Pose target = GetRealPos(object.targetIndex);
        // A move of no time arrives at once.
        const float duration = speedModule.Time();
        // A move of 2 seconds begun at 5.0 has a share of 0.25 at 5.5. The comparison also avoids
        // dividing by zero.
        const float share = duration > 0 ? (Time::FixedNow() - object.startTime) / duration : 1.0f;
        if (share >= 1) {
            // The target itself is used and not an interpolated pose, so a share of 1.01 does not
            // carry the body past it.
            Drive(object, target, dt);
            if (target.AutoPlay() >= 0) {
                // Two poses that name each other keep the body going back and forth until an input
                // ends it.
                StartMoving(object, target.AutoPlay());
            } else {
                object.targetIndex = -1;
            }
            continue;
        }
        const float eased = speedModule.easeMode.IsValid() ? speedModule.easeMode.Evaluate(share) : share;
        const Pose& from = object.startPose;
        // Angles are interpolated as plain numbers: halfway from 350 to 10 is 180, not 0. The
        // eased share is not clamped, so a curve that rises above 1 overshoots the target.
        Drive(object,
              {.position = from.position + (target.position - from.position) * eased,
               .angle = from.angle + (target.angle - from.angle) * eased},
              dt);
    }
    if (!busy) _routine.Stop();
}

}  // namespace Korvel::Core::Components
