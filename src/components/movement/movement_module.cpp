/*
 * Moves 2D bodies along the pose curve by giving them, at each fixed physics step, the velocity
 * that reaches the next point of the curve. Start empties the slots and schedules CollectBodies,
 * which asks the connected components for bodies and stores one slot for each answer. Play, stop
 * and time inputs only change values in the slots; Update then takes each slot through Step, which
 * applies the mode at the ends and calls Drive. Update stops its own routine once no slot is
 * active, so playing has to call EnsureRunning again.
 */
#include "components/movement/movement_module.h"

#include "engine/core/time.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void MovementModuleData::Describe(Fields<MovementModuleData>& fields) {
    fields.Base<BaseMovementData>()
        .Add("_mode", &MovementModuleData::_mode)
        .Add("autoStart", &MovementModuleData::autoStart)
        .Add("motorForce", &MovementModuleData::motorForce)
        .Add("startFromInitialPosition", &MovementModuleData::startFromInitialPosition);
}

void MovementModuleData::Start(const InitArgs& args) {
    BaseMovementData::Start(args);
    EnsureData();
    _objects.clear();
    _selectedIndex = c_allBodies;
    // Waits for the first physics step, when every component of the level has started and can answer.
    args.player->FixedActionManager().DoTimedAction(
        0, {}, Bind(this, [this](const Value&, bool completed) { CollectBodies(completed); }));
}

Value MovementModuleData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case PlayBackward:
            EnsureRunning();
            ForSelected([](MovingObject& object) { object.velocity = -1; });
            break;
        // Nothing has to be started here: the body's next Step sees the zero rate and clears its
        // velocities.
        case StopMoving: ForSelected([](MovingObject& object) { object.velocity = 0; }); break;
        case Select: _selectedIndex = Math::ToInt(input.As<float>()); break;
        case SetTime: {
            EnsureRunning();
            const float time = input.As<float>();
            ForSelected([time](MovingObject& object) { object.time = time; });
            break;
        }
        case GetModule: return this;
        default: EnsureRunning(); ForSelected([](MovingObject& object) { object.velocity = 1; });
    }
    return {};
}

int MovementModuleData::AddBody(const Ref<RigidBody2D>& body, float normalizedTime) {
    EnsureRunning();
    const MovingObject& added =
        _objects.emplace_back(MovingObject{.time = poseCurve.duration * normalizedTime, .body = body});
    if (startFromInitialPosition) UpdatePose(added);
    return static_cast<int>(_objects.size()) - 1;
}

void MovementModuleData::RemoveBody(int id) {
    MovingObject& object = Slot(id);
    object.body = {};
    // With the rate cleared, a body put into this slot later by SetBody rests until it is given a
    // speed.
    object.velocity = 0;
}

void MovementModuleData::SetBody(int id, const Ref<RigidBody2D>& body) {
    MovingObject& object = Slot(id);
    object.body = body;
    UpdatePose(object);
}

float MovementModuleData::GetNormalizedTime(int id) const {
    return Slot(id).time / poseCurve.duration;
}

MovingObject& MovementModuleData::Slot(int id) {
    return const_cast<MovingObject&>(std::as_const(*this).Slot(id));
}

const MovingObject& MovementModuleData::Slot(int id) const {
    // Ids handed in by callers are checked here. The slot of a removed body still passes, and its
    // body is then null.
    if (id < 0 || id >= static_cast<int>(_objects.size())) throw std::out_of_range("No body has this id.");
    return _objects[id];
}

template <class Change>
void MovementModuleData::ForSelected(Change change) {
    if (_selectedIndex == c_allBodies) {
        for (MovingObject& object : _objects) change(object);
    } else if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_objects.size())) {
        // A selection outside the list, such as 5 with three bodies, changes nothing and raises no
        // error.
        change(_objects[_selectedIndex]);
    }
}

void MovementModuleData::CollectBodies(bool completed) {
    if (!completed) return;
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) AddBody(answers.Current().AsRef<RigidBody2D>(), 0);
    if (!autoStart) return;
    EnsureRunning();
    for (MovingObject& object : _objects) object.velocity = 1;
}

void MovementModuleData::EnsureRunning() {
    _routine.EnsureRunning(GetLevelPlayer()->FixedActionManager(), Bind(this, &MovementModuleData::Update));
}

void MovementModuleData::Update() {
    const float deltaTime = Time::FixedDelta();
    bool active = false;
    // By index: an output may add bodies, which moves the slots.
    for (int id = 0; id < static_cast<int>(_objects.size()); ++id) active |= Step(id, deltaTime);
    // A body that stops at an end still counts as active for that step, which leaves one more
    // Update to clear its velocities.
    if (!active) _routine.Stop();
}

bool MovementModuleData::Step(int id, float deltaTime) {
    MovingObject& object = _objects[id];
    if (!object.body) return false;
    if (object.velocity == 0) {
        // The flag is read and cleared together, so the velocities are zeroed on the first resting
        // step only. After that the physics may push the resting body about.
        if (std::exchange(object.updated, false)) {
            object.body->SetVelocity({});
            if (poseCurve.hasAngle) object.body->SetAngularVelocity(0);
        }
        return false;
    }
    object.updated = true;
    // With a duration of 2 and steps of 0.02, a body at 1.99 is driven to 2.01. The next step
    // begins at 2.01, beyond the end, and calls PassEnd with 2.03.
    const float old = object.time;
    const float time = old + object.velocity * deltaTime;
    // An end counts once the time began a step beyond it, so the body is first driven all the way there.
    if (object.velocity > 0 && old > poseCurve.duration) {
        PassEnd(id, time);
    } else if (object.velocity < 0 && old < 0) {
        PassStart(id, time);
    } else {
        object.time = time;
    }
    // The slot is looked up again because an output fired by PassEnd or PassStart may have added
    // bodies, which can leave `object` dangling, or removed this one.
    if (_objects[id].body) Drive(_objects[id], deltaTime);
    return true;
}

void MovementModuleData::PassEnd(int id, float time) {
    const float duration = poseCurve.duration;
    switch (_mode) {
        case MovementMode::Normal:
        case MovementMode::ResetOnFinish:
            // The rate is cleared before the output fires, so a receiver that restarts the body
            // during the call is not overruled. The time is written afterwards and replaces one
            // set meanwhile.
            _objects[id].velocity = 0;
            Fire(PassedEnd, static_cast<float>(id));
            _objects[id].time = _mode == MovementMode::Normal ? duration : 0;
            break;
        case MovementMode::ContinueFromEnd:
            // A curve from (0, 0) to (3, 1) adds (3, 1) on each pass, so the next pass begins
            // where this one ended instead of jumping back.
            _objects[id].offset += poseCurve.PositionAt(duration) - poseCurve.PositionAt(0);
            [[fallthrough]];
        // The overshoot is kept: 2.03 on a duration of 2 becomes 0.03.
        case MovementMode::Loop: _objects[id].time = time - duration; break;
        default: _objects[id].time = time;
    }
}

// Mirrors PassEnd for backward play: when looping, -0.03 on a duration of 2 becomes 1.97, and
// ResetOnFinish leaves the body at the end of the curve.
void MovementModuleData::PassStart(int id, float time) {
    const float duration = poseCurve.duration;
    switch (_mode) {
        case MovementMode::Normal:
        case MovementMode::ResetOnFinish:
            _objects[id].velocity = 0;
            Fire(PassedStart, static_cast<float>(id));
            _objects[id].time = _mode == MovementMode::Normal ? 0 : duration;
            break;
        case MovementMode::ContinueFromEnd:
            _objects[id].offset += poseCurve.PositionAt(0) - poseCurve.PositionAt(duration);
            [[fallthrough]];
        case MovementMode::Loop: _objects[id].time = time + duration; break;
        default: _objects[id].time = time;
    }
}

void MovementModuleData::Drive(const MovingObject& object, float deltaTime) const {
    RigidBody2D& body = *object.body;
    const Vector2 target = EvaluatePosition(object.time, object.offset);
    // The whole distance is covered in one step: 0.1 units with a step of 0.02 gives 5 units per
    // second. Reading the body's actual position also corrects drift caused by contacts.
    body.SetVelocity((target - body.Position()) / deltaTime);
    if (poseCurve.hasAngle)
        body.SetAngularVelocity(Math::DeltaAngle(body.Rotation(), EvaluateAngle(object.time)) / deltaTime);
}

}  // namespace Korvel::Core::Components
