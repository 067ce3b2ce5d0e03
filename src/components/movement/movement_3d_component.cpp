/*
 * Moves 3D rigid bodies by evaluating position and rotation curves at a time that each body keeps
 * for itself. Start schedules Collect, which gathers the bodies and gives them their starting
 * times and offsets; inputs then edit direction or time. In each fixed step Update lets StepBody
 * advance the time by the rules of the mode, poses the body from the curves and fires the output
 * that StepBody named. A body with direction 0 rests, and the shared routine ends once all of them
 * do.
 */
#include "components/movement/movement_3d_component.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

using Data = Movement3DComponentData;

void Movement3D::AnimationData::Describe(Fields<AnimationData>& fields) {
    fields.Add("curves", &AnimationData::curves);
}

void Movement3D::AnimationVectorData::Describe(Fields<AnimationVectorData>& fields) {
    fields.Base<AnimationData>();
}

// Leaves exactly three curves, for x, y and z, each with a single key at time 0.
void Movement3D::AnimationVectorData::Init(Vector3 value) {
    curves.clear();
    for (const float each : {value.x, value.y, value.z})
        curves.emplace_back(std::vector<Animation::Keyframe>{{0, each, 0, 0}});
}

Vector3 Movement3D::AnimationVectorData::Evaluate(float time) const {
    // Data without a full set of curves gives a default vector, so the rotation can be left out.
    if (curves.size() < 3) return {};
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)};
}

void Movement3D::AnimationVectorData::Update(Vector3 value, float time) {
    // An incomplete set is replaced as a whole, which drops the curves it had; the new ones start
    // from zero at time 0.
    if (curves.size() < 3) Init({});
    const float values[] = {value.x, value.y, value.z};
    for (int axis = 0; axis < 3; ++axis) {
        KeyframeCurve curve = curves[axis].ToAnimationCurve();
        curve.AddKey({time, values[axis], 0, 0});
        // The keys are edited in a converted copy, so they have to be written back before the
        // curve is readied again.
        curves[axis].UpdateKeys(curve);
        curves[axis].EnsureInit(true);
    }
}

void Movement3D::AnimationVectorData::EnsureInit() {
    for (Animation::Curve& curve : curves) {
        if (curve.IsValid()) curve.EnsureInit(true);
    }
}

void Movement3D::Describe(Fields<Movement3D>& fields) {
    fields.Add("positionData", &Movement3D::positionData)
        .Add("totalTime", &Movement3D::totalTime)
        .Add("rotationData", &Movement3D::rotationData);
}

void Data::OffsetInfo::Describe(Fields<OffsetInfo>& fields) {
    fields.Add("time", &OffsetInfo::time).Add("position", &OffsetInfo::position).Add("rotation", &OffsetInfo::rotation);
}

// Spaces bodies evenly: with a time of 0.5 and a position of (2, 0, 0), index 3 gets 1.5 and (6,
// 0, 0), and index 0 gets no shift. The rotation isn't scaled.
Data::OffsetInfo Data::OffsetInfo::GetOffsetInfoByIndex(const OffsetInfo& info, int index) {
    return {info.time * float(index), info.position * float(index), info.rotation};
}

void Data::Describe(Fields<Data>& fields) {
    fields.Base<BaseComponent>()
        .Add("movement", &Data::movement)
        .Add("autoStart", &Data::autoStart)
        .Add("offsetMode", &Data::offsetMode)
        .Add("offsets", &Data::offsets)
        .Add("mode", &Data::mode)
        .Add("movementDirection", &Data::movementDirection)
        .Add("_connections", &Data::_connections);
}

void Data::Start(const InitArgs& args) {
    _player = args.player;
    // The curves are read from the level's data; they are built once here rather than on first use in a step.
    movement.positionData.EnsureInit();
    movement.rotationData.EnsureInit();
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, &Data::Collect));
}

// Ordered multiplies the first offset by the index, while ManuallySet takes the entry at the
// index; bodies beyond the list get no offset.
Data::OffsetInfo Data::OffsetFor(int index) const {
    switch (offsetMode) {
        case OffsetMode::Ordered:
            return offsets.empty() ? OffsetInfo{} : OffsetInfo::GetOffsetInfoByIndex(offsets[0], index);
        case OffsetMode::ManuallySet:
            return index < std::ssize(offsets) ? offsets[static_cast<std::size_t>(index)] : OffsetInfo{};
        case OffsetMode::None: break;
    }
    return {};
}

void Data::Collect(const Value& /*data*/, bool completed) {
    if (!completed) return;
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        const Ref<RigidBody> body = answers.Current().AsRef<RigidBody>();
        if (!body) continue;
        // The index counts the bodies accepted so far, so answers without a rigid body leave no
        // gap in the spacing.
        const OffsetInfo offset = OffsetFor(static_cast<int>(_movingBodies.size()));
        const bool forward = movementDirection == MovementDirection::Forward;
        // A backward body starts from the far end: with a total of 4 and an offset of 1 it begins
        // at time 3. The component's own position places the curve in the level.
        _movingBodies.push_back({.rigidbody = body,
                                 .time = forward ? offset.time : movement.totalTime - offset.time,
                                 .direction = int(movementDirection),
                                 .offsetInfo = offset,
                                 .positionOffset = position});
    }
    // Without autoStart the bodies already have a direction, but nothing moves until a play input
    // starts the routine.
    if (autoStart) EnsureRunning();
}

template <class F>
void Data::ForAddressed(const F& action) {
    if (_selection == -1) {
        for (MovingBody3D& body : _movingBodies) action(body);
    } else if (_selection >= 0 && _selection < std::ssize(_movingBodies)) {
        action(_movingBodies[static_cast<std::size_t>(_selection)]);
    }
}

Value Data::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case PlayForward:
        case PlayBackward: {
            const int direction = index == PlayForward ? 1 : -1;
            EnsureRunning();
            ForAddressed([&](MovingBody3D& body) { body.direction = direction; });
            // Collect reads this, so a play input that arrives before the bodies do still sets
            // their direction.
            if (_selection == -1) movementDirection = MovementDirection(direction);
            break;
        }
        case Rewind:
            // Only the time changes; the body is posed from it in its next step, not here.
            ForAddressed([](MovingBody3D& body) { body.time = 0; });
            if (_selection == -1) _updater.Stop();
            break;
        case Pause: ForAddressed([](MovingBody3D& body) { body.direction = 0; }); break;
        case Select: _selection = Math::ToInt(input.As<float>()); break;
        case SetTime: {
            // The input is a fraction of the total: 0.25 of 4 seconds is time 1. A body with
            // direction 0 shows its new time only once it moves again, because Update skips it.
            const float time = movement.totalTime * input.As<float>();
            ForAddressed([&](MovingBody3D& body) { body.time = time; });
            break;
        }
        default: break;
    }
    return {};
}

void Data::EnsureRunning() {
    if (!_updater.IsFinished() || !_player) return;
    _updater = _player->FixedActionManager().DoRoutine(Bind(this, &Data::Update));
}

// Adds the curve, the body's share of the spacing and its own base, which is the component's
// position until ContinueFromEnd moves it.
Vector3 Data::PositionAt(const MovingBody3D& body, float time) const {
    return movement.positionData.Evaluate(time) + body.offsetInfo.position + body.positionOffset;
}

void Data::Update(float /*accumulatedTime*/) {
    const float dt = Time::FixedDelta();
    bool moved = false;
    // By index: the outputs' handlers may change the list.
    for (std::size_t i = 0; i < _movingBodies.size(); ++i) {
        if (_movingBodies[i].direction == 0) continue;
        moved = true;
        const int output = StepBody(_movingBodies[i], dt);
        const MovingBody3D& body = _movingBodies[i];
        if (body.rigidbody) {
            const float t = MapTime(body.time);
            body.rigidbody->MovePosition(PositionAt(body, t));
            body.rigidbody->MoveRotation(Quaternion::Euler(movement.rotationData.Evaluate(t)));
        }
        // Fire comes last because a handler may change the list and leave the reference above
        // dangling.
        if (output >= 0) Fire(output);
    }
    if (!moved) _updater.Stop();
}

// Advances the body's time and returns the output to fire, or -1 for none.
int Data::StepBody(MovingBody3D& body, float dt) const {
    const float total = movement.totalTime;
    switch (mode) {
        case Mode::Loop:
            body.time += dt * float(body.loopingDirection * body.direction);
            if (body.time > total) {
                // The excess is kept, so the loop's timing doesn't drift: with a total of 2, time
                // 2.01 becomes 0.01.
                body.time -= total;
                return PastEnd;
            }
            if (body.time < 0) {
                body.time += total;
                return PastStart;
            }
            return -1;
        case Mode::PingPongLoop: {
            body.time += dt * float(body.loopingDirection * body.direction);
            if (body.time >= 0 && body.time <= total) return -1;
            // Dropping the overshoot puts the next step back in range, so the body doesn't turn
            // twice at one end. The turn flips loopingDirection and leaves direction, which
            // belongs to the inputs, as it is.
            body.time = std::clamp(body.time, 0.0f, total);
            const int was = std::exchange(body.loopingDirection, -body.loopingDirection);
            return was == 1 ? PastEnd : PastStart;
        }
        case Mode::ContinueFromEnd: {
            body.time += dt * float(body.direction);
            if (body.time >= 0 && body.time <= total) return -1;
            body.time = body.time > total ? 0 : total;
            if (body.rigidbody) {
                // Rebases the body so that the new pass begins where it stands: at x = 10 with a
                // curve that starts at 0 and no spacing, the base becomes 10. The spacing is
                // subtracted because PositionAt adds it again.
                body.positionOffset = body.rigidbody->GetTransform().Position() -
                                      (movement.positionData.Evaluate(body.time) + body.offsetInfo.position);
            }
            return -1;
        }
        case Mode::ResetOnFinish:
            body.time += dt * float(body.direction);
            if (body.time <= total) return -1;
            // The body returns to its own starting offset, not to 0, and rests there. The
            // transform is set directly, so it jumps back instead of being moved through the space
            // between.
            body.time = body.offsetInfo.time;
            body.direction = 0;
            if (body.rigidbody) {
                Transform& transform = body.rigidbody->GetTransform();
                transform.SetPosition(PositionAt(body, body.time));
                transform.SetRotation(Quaternion::Euler(movement.rotationData.Evaluate(body.time)));
            }
            return -1;
        case Mode::Normal: break;
    }
    body.time += dt * float(body.direction);
    if (body.time <= total) return -1;
    // The time keeps its small overshoot, and PlayBackward runs the body back from there.
    body.direction = 0;
    return PastEnd;
}

// Folds a time outside the range back once. With a total of 2, time 2.5 becomes 0.5 in Loop and
// 1.5 in PingPongLoop, and -0.5 becomes 1.5 and 0.5; the other modes use the time as it is.
float Data::MapTime(float time) const {
    const float total = movement.totalTime;
    if (mode == Mode::Loop) return time > total ? time - total : time < 0 ? total + time : time;
    if (mode == Mode::PingPongLoop) return time > total ? 2 * total - time : time < 0 ? -time : time;
    return time;
}

}  // namespace Korvel::Core::Components
