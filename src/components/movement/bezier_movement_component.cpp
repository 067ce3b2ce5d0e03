/*
 * Drives 2D rigid bodies along a world-space copy of a Bezier path by giving them velocities in
 * fixed steps. Start builds that copy and schedules CollectBodies, which turns the answers on the
 * AskForBodies output into entries of _connectedBodies. Inputs change the entries they address,
 * and Play starts the one routine that steps them all. A step moves the walk along the path, fires
 * an output and lets the mode react if an end was passed, then brings the speed nearer its target
 * and completes a stop. Speed is signed: a negative one runs the path backwards.
 */
#include "components/movement/bezier_movement_component.h"

#include <cmath>

#include "components/movement/bezier_movement_debug_panel.h"
#include "engine/core/log.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::HyperCasualSetup {

using Data = BezierMovementComponentData;

// One body

Data::ConnectedBody::ConnectedBody(int index, Data& data, Ref<RigidBody2D> body)
    : _bodyIndex(index),
      _data(data),
      _rb(std::move(body)),
      _pathEnumerator(data._path.GetEnumerator(0)),
      _maxSpeed(data.maxSpeed),
      _damping(data.damping) {
    // PlaceBody reads the walk's current point, so the walk has to be at the start first. The body
    // jumps there at once but stays paused until Play.
    ToStart();
    PlaceBody();
}

// Changes only the target; the current speed gets there through ApproachSpeed. The direction is a
// signed factor: -0.5 with a top speed of 3 gives a target of -1.5 and a backward intent.
void Data::ConnectedBody::SetDirection(float direction) {
    _direction = direction;
    _targetSpeed = _maxSpeed * direction;
    _lastIntendedDirection = direction >= 0 ? IntendedDirection::Forward : IntendedDirection::Backward;
}

void Data::ConnectedBody::SetState(PlayState state) {
    _state = state;
    if (state == PlayState::Backward && ClosedNormal() && AtStart()) ToEnd();
}

void Data::ConnectedBody::Play(float direction) {
    // In this mode a play begins at rest from the end that matches its direction, wherever the
    // body was.
    if (_data->mode == Mode::ResetOnFinish) {
        _speed = 0;
        direction > 0 ? ToStart() : ToEnd();
    }
    // A closed path starts and ends at one place, so a backward run from the start has to begin at
    // the far end of the walk.
    if (direction < 0 && ClosedNormal() && AtStart()) ToEnd();
    SetDirection(direction);
    // The state follows the speed the body still has, not the one asked for: at speed 3, Play(-1)
    // leaves it Forward with a backward intent, which HandleEnd reads as reversing. This also
    // cancels a stop in progress, since StateFromSpeed never gives Stopping.
    SetState(StateFromSpeed());
    _pause = false;
    _data->EnsureRunning();
}

// Update skips paused bodies, so a velocity left over from the last step would carry the body on;
// hence both are cleared here. Unlike Stop, this ignores damping.
void Data::ConnectedBody::Pause() {
    _targetSpeed = _speed = 0;
    if (_rb) {
        _rb->SetVelocity({});
        _rb->SetAngularVelocity(0);
    }
    _lastIntendedDirection = IntendedDirection::None;
    _pause = true;
}

void Data::ConnectedBody::SetMaxSpeed(float speed) {
    _maxSpeed = speed;
    _targetSpeed = _direction * speed;
}

void Data::ConnectedBody::ToStart() {
    _pathEnumerator.Reset();
    _pathEnumerator.MoveForward(0);  // starts the walk, so that the next move goes somewhere
}

// The body keeps moving while ApproachSpeed lowers its speed, and FinishStopping pauses it at
// zero. From speed 3 with damping 2 that takes 1.5 seconds.
void Data::ConnectedBody::Stop() {
    _state = PlayState::Stopping;
    _targetSpeed = 0;
}

void Data::ConnectedBody::LeaveClosingSegment() {
    // On a closed path the closing segment ends where the path starts.
    if (_pathEnumerator.Current().index == _data->_path.PointCount() - 1) ToEnd();
}

void Data::ConnectedBody::ToEnd() {
    _pathEnumerator.RollForth();
}

bool Data::ConnectedBody::AtStart() const {
    const BezierPath3D::SegmentInfo at = _pathEnumerator.Current();
    return at.index == 0 && at.progress == 0;
}

bool Data::ConnectedBody::ClosedNormal() const {
    return _data->mode == Mode::Normal && _data->_path.closed;
}

// The offset changes only in ContinueFromEnd, where HandleEnd shifts it by one path span per pass;
// ToStart and ToEnd leave it alone.
Vector3 Data::ConnectedBody::CurrentPoint() const {
    return _pathEnumerator.CurrentPoint() + _offset;
}

void Data::ConnectedBody::PlaceBody() const {
    if (_rb) _rb->GetTransform().SetPosition(CurrentPoint());
}

// Segments count equally whatever their length: with four points, halfway through segment 1 gives
// 1.5 / 4 = 0.375. The lower bound of 1 avoids dividing by zero on an empty path.
float Data::ConnectedBody::NormalizedTime() const {
    const BezierPath3D::SegmentInfo at = _pathEnumerator.Current();
    return (float(at.index) + at.progress) / float(std::max(_data->_path.PointCount(), 1));
}

bool Data::ConnectedBody::MoveAlong(float dt) {
    bool onPath;
    if (_speed > 0) {
        onPath = _pathEnumerator.MoveForward(_speed * dt);
    } else if (_speed < 0) {
        onPath = _pathEnumerator.MoveBackward(-_speed * dt);
    } else {
        // At zero speed the distance is zero too, so the intended direction decides which way the
        // walk is asked.
        onPath = _lastIntendedDirection == IntendedDirection::Forward ? _pathEnumerator.MoveForward(0)
                                                                      : _pathEnumerator.MoveBackward(0);
    }
    if (onPath) DriveBody(dt);
    return !onPath;
}

// Sets the velocity that covers the gap to the walk's point in one step: 0.06 units in 0.02 s
// gives 3 units per second. The gap is measured from the body's real position, so drift from
// collisions is made up in the next step.
void Data::ConnectedBody::DriveBody(float dt) const {
    if (!_rb) return;
    const Vector2 move = CurrentPoint().XY() - _rb->Position();
    _rb->SetVelocity(move / dt);
    if (!_data->applyRotation || _speed == 0) return;
    // Moving right is a heading of 0 degrees; with the default forward offset of 270 the body
    // should stand at 270. From 260 that is a turn of 10 degrees, or 500 degrees per second over
    // 0.02 s.
    const float wanted = std::atan2(move.y, move.x) * Math::Rad2Deg +
                         (_speed < 0 ? _data->backwardAngleOffset : _data->forwardAngleOffset);
    _rb->SetAngularVelocity(Math::DeltaAngle(_rb->Rotation(), wanted) / dt);
}

// Runs after the end output has fired, so it acts on whatever state the handlers left. Reversing
// means that the body still rolls one way while the latest play asked for the other.
void Data::ConnectedBody::HandleEnd() {
    const bool reversing = (_state == PlayState::Forward && _lastIntendedDirection == IntendedDirection::Backward) ||
                           (_state == PlayState::Backward && _lastIntendedDirection == IntendedDirection::Forward);
    const Vector3 span = _data->_path.Points().back().position - _data->_path.Points().front().position;
    switch (_data->mode) {
        case Mode::Normal:
            _speed = 0;
            // A reversing body keeps its target and so turns back from the end by itself. The
            // others get a target of zero and are paused by FinishStopping in this same step.
            if (!reversing) {
                _state = PlayState::Stopping;
                _targetSpeed = 0;
            }
            break;
        case Mode::Loop:
            if (_data->_path.closed) {
                // A closed loop wraps and keeps its speed; only an open one has to turn round.
                _speed > 0 ? ToStart() : ToEnd();
            } else {
                _speed = 0;
                // A body in Stopping doesn't turn round: its speed is now zero, so it comes to
                // rest at this end.
                if (_state == PlayState::Forward || _state == PlayState::Backward) Play(-_direction);
            }
            break;
        case Mode::ContinueFromEnd: {
            // The path repeats end to end in space, ahead in whichever way the body was moving.
            const bool forward = _speed > 0 || (_speed == 0 && _lastIntendedDirection == IntendedDirection::Forward);
            forward ? ToStart() : ToEnd();
            // On a path from x = 0 to x = 10, a forward pass puts the walk back at 0 and adds 10,
            // so the next pass runs from 10 to 20 without a jump.
            _offset += forward ? span : -span;
            break;
        }
        case Mode::ResetOnFinish:
            if (!reversing) _speed = 0;
            _state == PlayState::Forward ? ToStart() : ToEnd();
            break;
    }
}

void Data::ConnectedBody::ApproachSpeed(float dt) {
    if (_targetSpeed != _speed) {
        const float sign = _targetSpeed - _speed > 0 ? 1.0f : -1.0f;
        // With damping 5 and a step of 0.02 s the speed changes by 0.1. Infinite damping
        // overshoots at once and the check below sets the exact target, so a body played from rest
        // has its full speed from the second step on.
        _speed += sign * _damping * dt;
        // Comparisons with NaN are false, so it needs its own test or it would stay in the speed
        // for good.
        if ((sign > 0 && _speed > _targetSpeed) || (sign < 0 && _speed < _targetSpeed) || std::isnan(_speed))
            _speed = _targetSpeed;
    }
    // Stopping must outlast the slowdown, because FinishStopping waits for it.
    if (_state != PlayState::Stopping) SetState(StateFromSpeed());
}

// Has to follow ApproachSpeed. The exact test against zero works because ApproachSpeed sets the
// target value itself once it is reached or passed.
void Data::ConnectedBody::FinishStopping() {
    if (_state != PlayState::Stopping || _speed != 0) return;
    _state = PlayState::Stopped;
    Pause();
}

Data::PlayState Data::ConnectedBody::StateFromSpeed() const {
    if (_speed == 0) return PlayState::Stopped;
    return _speed > 0 ? PlayState::Forward : PlayState::Backward;
}

// The component

void Data::Describe(Fields<Data>& fields) {
    fields.Base<BaseComponent>()
        .Add("maxSpeed", &Data::maxSpeed)
        .Add("damping", &Data::damping)
        .Add("autoStart", &Data::autoStart)
        .Add("mode", &Data::mode)
        .Add("enableDebugButtons", &Data::enableDebugButtons)
        .Add("applyRotation", &Data::applyRotation)
        .Add("forwardAngleOffset", &Data::forwardAngleOffset)
        .Add("backwardAngleOffset", &Data::backwardAngleOffset)
        .Add("path", &Data::path)
        .Add("_connections", &Data::_connections)
        .Add("_rotation", &Data::_rotation);
}

// The shared source path stays untouched, since the points are changed in a copy. A missing path
// becomes an empty one, which CollectBodies rejects. A later SetRotation doesn't move the copy.
void Data::Start(const InitArgs& args) {
    _player = args.player;
    _path = path ? *path : BezierPath3D();
    for (BezierPath3D::Point& point : _path.Points()) {
        // Rotation comes before translation, and the controls are points like the position, not
        // offsets from it. A quarter turn about z with the component at (5, 0) takes (1, 0) to (5,
        // 1).
        point.position = _rotation * point.position + position;
        point.leftControl = _rotation * point.leftControl + position;
        point.rightControl = _rotation * point.rightControl + position;
    }
    if (enableDebugButtons) _debugPanel = &BezierMovementDebugPanel::Create(*this, args.player->GetTransform());
    args.player->FixedRoutineManager().DoAction(Bind(this, &Data::CollectBodies));
}

// The panel hangs under the player's transform rather than under this component, so it is
// destroyed here explicitly.
void Data::End() {
    _routine.Stop();
    if (_debugPanel) Destroy(_debugPanel);
}

void Data::CollectBodies() {
    if (_connections.GetConnectionCount(AskForBodies) == 0) {
        Log::Error("There is no rigidbody connected to the BezierMovementComponent");
        return;
    }
    if (_path.PointCount() < 2) {
        Log::Error("The BezierMovementComponent's path needs at least two points to move bodies along");
        return;
    }
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        // Answers that hold no 2D rigid body are passed over.
        if (const Ref<RigidBody2D> body = answers.Current().AsRef<RigidBody2D>()) AddConnected(body);
    }
    if (!autoStart) return;
    for (ConnectedBody& body : _connectedBodies) body.Play(1);
}

// Returns the entry's place in the list, which serves as its id. The index given to the entry
// comes from a counter that never goes back, so the two part after a removal: with three bodies,
// remove one and add another, and it gets index 3 but id 2.
int Data::AddConnected(const Ref<RigidBody2D>& body) {
    _connectedBodies.emplace_back(_nextBodyIndex++, *this, body);
    return static_cast<int>(_connectedBodies.size()) - 1;
}

// A selection of -1 addresses every body; one outside the list addresses none, without an error.
template <class F>
void Data::ForAddressed(const F& action) {
    if (_selectedIndex == -1) {
        for (std::size_t i = 0; i < _connectedBodies.size(); ++i) action(_connectedBodies[i]);
    } else if (_selectedIndex >= 0 && _selectedIndex < std::ssize(_connectedBodies)) {
        action(_connectedBodies[static_cast<std::size_t>(_selectedIndex)]);
    }
}

// IMovementModule::SelfInput has no case of its own: it falls to the default and is still answered
// with this component.
Value Data::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case Select:
            // The end outputs send the body's index as an integer; by hand it comes as a float.
            if (const int* whole = input.TryAs<int>()) _selectedIndex = *whole;
            if (const float* number = input.TryAs<float>()) _selectedIndex = Math::ToInt(*number);
            break;
        case PlayForward: ForAddressed([](ConnectedBody& body) { body.Play(1); }); break;
        case PlayBackward: ForAddressed([](ConnectedBody& body) { body.Play(-1); }); break;
        case Stop: ForAddressed([](ConnectedBody& body) { body.Stop(); }); break;
        case Reset:
        case ResetToEnd:
            // Moves the walk and the body but leaves speed and pause alone, so a playing body
            // carries on from there.
            ForAddressed([&](ConnectedBody& body) {
                index == Reset ? body.ToStart() : body.ToEnd();
                body.PlaceBody();
            });
            break;
        case SetDirection:
            if (const float* direction = input.TryAs<float>()) {
                ForAddressed([&](ConnectedBody& body) { *direction == 0 ? body.Pause() : body.Play(*direction); });
            }
            break;
        case SetDamping:
            if (const float* rate = input.TryAs<float>()) {
                // A negative rate would push the speed away from its target. Zero is accepted and
                // holds the speed where it is.
                if (*rate < 0) {
                    Log::Error("Damping should be positive number!");
                } else {
                    ForAddressed([&](ConnectedBody& body) { body.SetDamping(*rate); });
                }
            }
            break;
        default: break;
    }
    return *this;
}

void Data::EnsureRunning() {
    // One routine steps all bodies; a second one would move each of them twice per step.
    if (!_routine.IsFinished() || !_player) return;
    _routine = _player->FixedRoutineManager().DoRoutine(Bind(this, &Data::Update));
}

void Data::Update(float /*progress*/, const Value& /*data*/) {
    const float dt = _routine.DeltaTime();
    // DriveBody divides by the step's length. The negated test also catches NaN.
    if (!(dt > 0)) return;
    bool moved = false;
    // By index: the end outputs may add or remove bodies.
    for (std::size_t i = 0; i < _connectedBodies.size(); ++i) {
        if (!_connectedBodies[i].IsPlaying()) continue;
        moved = true;
        UpdateBody(i, dt);
    }
    if (!moved) _routine.Stop();
}

// Handlers of the output may remove bodies, so the entry is looked up and bounds-checked again
// after Fire, and the reference taken before it isn't reused. Firing before HandleEnd lets a
// handler call Play(-1) in Normal mode and have the body turn back instead of stopping.
void Data::UpdateBody(std::size_t index, float dt) {
    if (_connectedBodies[index].MoveAlong(dt)) {
        const ConnectedBody& body = _connectedBodies[index];
        Fire(body.State() == PlayState::Forward ? ForwardEnd : OtherEnd, body.BodyIndex());
        if (index >= _connectedBodies.size()) return;
        _connectedBodies[index].HandleEnd();
    }
    if (index >= _connectedBodies.size()) return;
    _connectedBodies[index].ApproachSpeed(dt);
    _connectedBodies[index].FinishStopping();
}

int Data::AddBody(const Ref<RigidBody2D>& body, float /*normalizedTime*/) {
    return AddConnected(body);
}

// An id outside the list, negative ones included, makes at() throw std::out_of_range; the methods
// below look ids up the same way.
void Data::SetSpeed(int id, float speed) {
    _connectedBodies.at(static_cast<std::size_t>(id)).SetMaxSpeed(speed);
}

// Nothing steers the body afterwards, so it is halted first. Erasing shifts the later entries:
// after removing id 1, the former id 2 answers to 1.
void Data::RemoveBody(int id) {
    ConnectedBody& body = _connectedBodies.at(static_cast<std::size_t>(id));
    if (body.Body()) body.Body()->SetVelocity({});
    _connectedBodies.erase(_connectedBodies.begin() + id);
}

void Data::SetBody(int id, const Ref<RigidBody2D>& body) {
    ConnectedBody& connected = _connectedBodies.at(static_cast<std::size_t>(id));
    // This has to come before PlaceBody, which puts the new body where the walk then is.
    if (_path.closed) connected.LeaveClosingSegment();
    connected.SetBody(body);
    connected.PlaceBody();
}

float Data::GetNormalizedTime(int id) const {
    return _connectedBodies.at(static_cast<std::size_t>(id)).NormalizedTime();
}

}  // namespace Korvel::HyperCasualSetup
