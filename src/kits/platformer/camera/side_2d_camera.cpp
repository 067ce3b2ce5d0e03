/*
 * Keeps a target framed from the side: the late-frame step reads the target's position, works out
 * a strict framing from it, lets modifiers bend the result and smooths the rig towards it. Framing
 * and smoothing run in an abstract space whose z does not depend on the screen's shape, and the
 * late-frame step converts positions as it reads and writes the rig's transform. The unsmoothed
 * framing is kept in _strictPosition and is the starting point of the next one. The rig is enabled
 * while a settings record is selected, and a separate probe object carries the target's position
 * into physics.
 */
#include "kits/platformer/camera/side_2d_camera.h"

#include <cmath>
#include <stdexcept>

#include "components/cameras/camera_component_data.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "foundation/utilities/camera_approach.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel {

void ACameraController::Describe(Fields<ACameraController>& fields) {
    fields.Add("camera", &ACameraController::camera);
}

void ACameraController::LogMissingCamera() {
    Log::Error("There is no Main Camera! This can cause problems in ACameraController");
}

// --- The target ---

void Side2DCamera::CameraTarget::SetTransform(const Ref<Transform>& transform) {
    // _position is left alone, so passing null holds the target at the point last worked out or
    // set.
    _tr = transform;
    _chr = nullptr;
}

void Side2DCamera::CameraTarget::SetCharacter(const Ref<Platformer::Character::Character2D>& character) {
    _chr = character;
    _tr = nullptr;
}

void Side2DCamera::CameraTarget::SetPosition(Vector3 position) {
    _position = position;
    _tr = nullptr;
    _chr = nullptr;
}

// Caches what it reads: once the followed object is gone, the last point seen is returned and the
// camera stays there instead of jumping.
Vector3 Side2DCamera::CameraTarget::Position() {
    if (_tr) {
        _position = _tr->Position();
    } else if (_chr) {
        _position = _chr->Center();
    }
    return _position;
}

// A plain transform or point counts as airborne, which sends the vertical framing down the in-air
// branch of ApplyOffsetLimits.
bool Side2DCamera::CameraTarget::OnGround() const {
    return _chr && _chr->OnGroundStanding();
}

// --- Modifiers ---

void Side2DCamera::ModifierList::Add(const Ref<Modifier>& modifier) {
    if (_values.insert(modifier).second) _order.push_back(modifier);
}

void Side2DCamera::ModifierList::Remove(const Ref<Modifier>& modifier) {
    if (_values.erase(modifier)) std::erase(_order, modifier);
}

void Side2DCamera::ModifierList::Update(const UpdateArgs& args, UpdateData& data) {
    // Runs over a copy, since a modifier that adds or removes one would otherwise change _order
    // under the loop. One removed during the pass still gets its turn; one added waits for the
    // next pass.
    _temp.assign(_order.begin(), _order.end());
    for (const Ref<Modifier>& modifier : _temp) {
        if (modifier) modifier->UpdatePosition(args, data);
    }
    _temp.clear();
}

// --- The rig ---

void Side2DCamera::Describe(Fields<Side2DCamera>& fields) {
    fields.Base<ACameraController>()
        .Add("transparencySortMode", &Side2DCamera::transparencySortMode)
        .Add("matchWidthHeight", &Side2DCamera::matchWidthHeight);
}

void Side2DCamera::OnCreate() {
    _tr = GetTransform();
    if (!camera) camera = GetComponentInChildren<Camera>();
    bool below = false;
    // Climbs from the camera's parent, so a camera on the rig's own object is refused just like a
    // missing one. The two must be apart: the rig's transform takes the followed position, the
    // camera's local one the effects.
    for (Ref<Transform> up = camera ? camera->GetTransform().Parent() : nullptr; up && !below; up = up->Parent()) {
        below = up.Get() == &GetTransform();
    }
    if (!below) {
        throw std::invalid_argument(
            "The camera field has to be set to a Camera behaviour that is child of this object.");
    }
    _strictPosition = _tr->Position();
    camera->transparencySortMode = transparencySortMode;
    UpdateEnabled();
}

void Side2DCamera::OnDestroy() {
    if (_trigger.collider) _trigger.collider->SetEnabled(false);
    if (_trigger.body) Destroy(Ref<Object>(&_trigger.body->GetSceneObject()));
}

void Side2DCamera::SetData(const std::shared_ptr<Side2DCameraData>& data) {
    _datalist.Clear();
    // Priority -1 puts this base record below those added at 0 or above. A null record is selected
    // as null, and the rig is switched off.
    _datalist.Add(data, -1);
    UpdateEnabled();
}

void Side2DCamera::AddData(const std::shared_ptr<Side2DCameraData>& data, int priority) {
    _datalist.Add(data, priority);
    UpdateEnabled();
}

void Side2DCamera::RemoveData(const std::shared_ptr<Side2DCameraData>& data) {
    _datalist.Remove(data);
    UpdateEnabled();
}

void Side2DCamera::SetTargetCharacter(const Ref<Platformer::Character::Character2D>& character) {
    _target.SetCharacter(character);
}

float Side2DCamera::DeltaTime() {
    return Time::UnscaledDelta();
}

void Side2DCamera::EnsureTrigger(int layer) {
    if (!_trigger.body) {
        SceneObject& object = SceneObject::Create("camera trigger");
        object.GetTransform().SetPosition(_lastTargetPosition);
        _trigger.body =
            object.AddComponent<RigidBody2D>([](RigidBody2D& body) { body.SetBodyType(BodyType2D::Kinematic); });
        _trigger.collider =
            object.AddComponent<CircleCollider2D>([](CircleCollider2D& circle) { circle.SetRadius(0.1f); });
        object.AddComponent<Side2DCameraProbe>().rig = Ref<Side2DCamera>(this);
    }
    _trigger.body->GetSceneObject().SetLayer(layer);
}

void Side2DCameraProbe::OnPhysicsStep() {
    const Ref<RigidBody2D> body = GetComponent<RigidBody2D>();
    if (rig && body) body->MovePosition(rig->TargetPosition().XY());
}

void Side2DCamera::OnLateFrame() {
    const std::shared_ptr<Side2DCameraData> data = _datalist.Selected();
    if (!data) return SetEnabled(false);
    const Vector3 target = _target.Position();
    Vector2 extends;
    const Vector3 newPos =
        GetTargetCameraPos(*data, target, data->maxHorizonralOffsetRate, _target.OnGround(), extends);
    // newPos is a copy, so what modifiers do to it shapes this frame's goal without entering
    // _strictPosition. Offset and rotation start afresh each frame; an effect that stops writing
    // them ends at once.
    UpdateData update{newPos, data->followForce, {}, {}};
    const Vector3 cameraPos = Real2Abstract(_tr->Position());
    const UpdateArgs args{cameraPos, Rect(target.XY(), _target.size), extends};
    // By index, so that a modifier may change the record's list while it runs, without a copy each frame.
    for (std::size_t index = 0; index < data->modifiers.size(); ++index) {
        if (const Ref<Modifier> modifier = data->modifiers[index]) modifier->UpdatePosition(args, update);
    }
    _modifiers.Update(args, update);
    camera->GetTransform().SetLocalPosition(update.effectOffset);
    camera->GetTransform().SetLocalEulerAngles(update.effectEulerRotation);

    const float dt = DeltaTime();
    const Vector3 next =
        dt != 0 ? CameraApproach(update.newPos, cameraPos, update.followForce, _prevCameraPos, dt) : cameraPos;
    _prevCameraPos = cameraPos;
    _tr->SetPosition(Abstract2Real(next));
}

void Side2DCamera::GoTargetImmediate() {
    const std::shared_ptr<Side2DCameraData> data = _datalist.Selected();
    if (!data) return;
    // Stored beforehand so that the target's step comes out as zero and adds no lead. The rate of
    // 0 below narrows the horizontal window to one point: with a half width of 10 and
    // horizontalOffset 0.2, rx is -0.2 and the rig lands 2 to the right of the framed point.
    _lastTargetPosition = _target.Position();
    Vector2 extends;
    const Vector3 framed = GetTargetCameraPos(*data, _lastTargetPosition, 0, true, extends);
    // Previous and present position now agree, so smoothing resumes from rest.
    _prevCameraPos = framed;
    // The framing is worked out in abstract space; the rig stands in real space.
    _tr->SetPosition(Abstract2Real(framed));
}

// Not a mere query: a call moves _strictPosition and _lastTargetPosition on. Offsets are in half
// frames from the rig to the framed point, so rx 0.5 puts the point halfway to the right edge.
Vector3 Side2DCamera::GetTargetCameraPos(const Side2DCameraData& data, Vector3 targetPos, float maxHorizonralOffsetRate,
                                         bool onGround, Vector2& frameExtends) {
    const Bounds frame = _frameCalculator.CalculateFrame(*camera, Abstract2Real(_strictPosition), 0);
    const float ex = frame.extents.x, ey = frame.extents.y;
    frameExtends = {ex, ey};
    const Vector3 center = data.centerData.Position();
    const float previousX = _lastTargetPosition.x;
    _lastTargetPosition = targetPos;
    // With centre 10, target 20 and rate 0.5 the framed point is 15; at rate 0 the camera holds to
    // the centre.
    const float fx = center.x + (targetPos.x - center.x) * data.movementRate.x;
    const float fy = center.y + (targetPos.y - center.y) * data.movementRate.y;
    // A rig standing in the target's plane sees a frame of no size: it then frames the point itself.
    float rx = ex > 0 ? (fx - _strictPosition.x) / ex - 2 * (targetPos.x - previousX) / ex : 0.0f;
    float ry = ey > 0 ? (fy - _strictPosition.y) / ey : 0.0f;
    ApplyOffsetLimits(data, maxHorizonralOffsetRate, onGround, rx, ry);
    // While rx is not clamped, the strict x moves by twice the target's step and so runs ahead
    // until the window stops it. From strict 0 with half width 10 and movementRate 1, a target
    // going from 2 to 3 gives rx 0.3 - 0.2 = 0.1 and a new x of 2.
    _strictPosition = {fx - ex * rx, fy - ey * ry, -data.zOffset};
    return _strictPosition;
}

void Side2DCamera::ApplyOffsetLimits(const Side2DCameraData& data, float maxHorizonralOffsetRate, bool onGround,
                                     float& rx, float& ry) {
    // A rate of 0.3 with horizontalOffset 0.1 allows -0.4 to 0.2, so a positive offset shifts the
    // rig to the right of the point.
    rx = Math::Clamp(rx, -maxHorizonralOffsetRate - data.horizontalOffset,
                     maxHorizonralOffsetRate - data.horizontalOffset);
    if (onGround) {
        ry = data.verticalOffset;
        _seperatedFromGround = false;
        return;
    }
    if (data.snapGround && !_seperatedFromGround) {
        // Leaving ry as measured keeps the strict y where it was, so a small hop does not lift the
        // camera. Past the break offset the flag stays set until the next landing, and falling
        // back into the band does not freeze the height again.
        if (ry >= -data.snapBreakOffset && ry <= data.snapBreakOffset) return;
        _seperatedFromGround = true;
    }
    ry = data.verticalOffsetAir;
}

Bounds Side2DCamera::FrameCalculator::CalculateFrame(const Camera& camera, Vector3 selfPosition, float targetPlaneZ) {
    if (camera.fieldOfView != _lastFOV) {
        _lastFOV = camera.fieldOfView;
        // Twice the tangent of the half angle, so that the distance times it is the full height:
        // 60 degrees gives about 1.155, and a frame about 11.55 high at distance 10.
        _tanFOV = 2 * std::tan(_lastFOV * Math::Deg2Rad / 2);
    }
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const Vector2 size = CalculateFrameSizeWithTan(_tanFOV, aspect, targetPlaneZ - selfPosition.z);
    return Bounds::FromCenterSize({selfPosition.x, selfPosition.y, targetPlaneZ}, {size.x, size.y, 0});
}

Bounds Side2DCamera::GetCurrentFrame(float z) {
    return _frameCalculator.CalculateFrame(*camera, _tr->Position(), z);
}

Bounds Side2DCamera::GetCurrentAbsoluteFrame(float z) {
    return _frameCalculator.CalculateFrame(*camera, camera->GetTransform().Position(), z);
}

// --- Space and smoothing ---

float Side2DCamera::ScreenScale() const {
    // Goes from width / height at matchWidthHeight 0 to 1 at matchWidthHeight 1. On a 1920 x 1080
    // screen at 0 the scale is about 1.78, so an abstract z of -16 becomes a real -9. That keeps
    // the visible width equal across screen shapes; at 1 the height stays equal.
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    return (width + (height - width) * matchWidthHeight) / height;
}

Vector3 Side2DCamera::Real2Abstract(Vector3 position) const {
    return {position.x, position.y, position.z * ScreenScale()};
}

Vector3 Side2DCamera::Abstract2Real(Vector3 position) const {
    return {position.x, position.y, position.z / ScreenScale()};
}

float Side2DCamera::Real2Abstract(float distance, Vector2 screenSize) const {
    return distance * (screenSize.x + (screenSize.y - screenSize.x) * matchWidthHeight) / screenSize.y;
}

float Side2DCamera::Abstract2Real(float distance, Vector2 screenSize) const {
    return distance * screenSize.y / (screenSize.x + (screenSize.y - screenSize.x) * matchWidthHeight);
}

float Side2DCamera::CameraApproach(float target, float currentPos, float amount, float oldPos, float dt) {
    // The qualified name reaches the free function; without it, lookup would stop at this member
    // and the call would recurse.
    return Korvel::CameraApproach(target, currentPos, amount, oldPos, dt);
}

Vector3 Side2DCamera::CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt) {
    return Korvel::CameraApproach(target, currentPos, amount, oldPos, dt);
}

void Side2DCamera::NormalizeEuler(Vector3& euler, Vector3 target) {
    for (int axis = 0; axis < 3; ++axis) euler[axis] = std::remainder(target[axis] - euler[axis], 360.0f);
}

Quaternion Side2DCamera::ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                          float dt) {
    const Vector3 goal = target.EulerAngles();
    Vector3 now = current.EulerAngles(), before = prev.EulerAngles();
    NormalizeEuler(now, goal);
    NormalizeEuler(before, goal);
    // Both angles now hold the turn still left to the goal, so approaching zero takes the short
    // way round. Goal 10 and current 350 give a turn of 20; if the approach cuts it to 5, the
    // result is 10 - 5 = 5 degrees.
    const Vector3 offset = CameraApproach(Vector3(), now, Vector3(amount, amount, amount), before, dt);
    return Quaternion::Euler(goal - offset);
}

Quaternion Side2DCamera::ApproachRotationOld(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                             float dt) {
    return Core::Components::ACameraComponentData::ApproachRotation(target, current, amount, prev, dt);
}

void Side2DCamera::ToComponents(Quaternion rotation, Vector3& forward, Vector3& up) {
    Core::Components::ACameraComponentData::ToComponents(rotation, forward, up);
}

Vector2 Side2DCamera::CalculateFrameSize(float fov, float aspect, float distance) {
    const float height = 2 * std::tan(fov * Math::Deg2Rad / 2) * distance;
    return {height * aspect, height};
}

// tanFov is the doubled tangent of the half angle, as FrameCalculator stores it: at 90 degrees it
// is 2, and a distance of 5 gives a height of 10.
Vector2 Side2DCamera::CalculateFrameSizeWithTan(float tanFov, float aspect, float distance) {
    return {tanFov * distance * aspect, tanFov * distance};
}

}  // namespace Korvel
