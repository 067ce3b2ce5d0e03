/*
 * Feeds settings, frame limits and shakes to the level's side-view camera. An area's Start hands a
 * settings record to StartArea, which finds the camera and builds a trigger object; contacts and
 * inputs then set flags, and UpdateState turns these into Activate or Deactivate, which add the
 * record to the camera or take it away. Limits and shakes act as camera modifiers, whose
 * UpdatePosition edits the data of the coming frame.
 */
#include "kits/platformer/camera/camera_2d_component.h"

#include <cmath>

#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "level/model/level.h"
#include "level/setup/game_setup.h"

namespace Korvel::Platformer {

void Camera2DBaseData::Describe(Fields<Camera2DBaseData>& fields) {
    fields.Base<BaseComponent>()
        .Add("priority", &Camera2DBaseData::priority)
        .Add("xMin", &Camera2DBaseData::xMin)
        .Add("xMax", &Camera2DBaseData::xMax)
        .Add("yMin", &Camera2DBaseData::yMin)
        .Add("yMax", &Camera2DBaseData::yMax)
        .Add("shape", &Camera2DBaseData::shape)
        .Add("_startDisabled", &Camera2DBaseData::_startDisabled)
        .Add("_parent", &Camera2DBaseData::_parent);
}

void Camera2DBaseData::StartArea(const InitArgs& args, std::shared_ptr<Side2DCameraData> data) {
    _data = std::move(data);
    // SetPriority changes this working copy, so the authored priority stays as it was.
    _cPriority = priority;
    _camera = ACameraController::FindOrCreateForLevel<Side2DCamera>(*args.player);
    // Without a camera rig the area has nothing to steer.
    if (!_camera) return;
    const Ref<GameSetup> setup = args.player->level ? args.player->level->GetGameSetup() : nullptr;
    const int layer = setup ? setup->camera.layer : 0;
    _camera->EnsureTrigger(layer);
    // A single limit is enough to make the area a modifier; with all four NaN, UpdatePosition
    // would have nothing to do.
    if (!std::isnan(xMin) || !std::isnan(xMax) || !std::isnan(yMin) || !std::isnan(yMax)) {
        _data->modifiers = {Ref<ISide2DCameraModifier>(this)};
    }
    SceneObject& object = SceneObject::Create("camera", args.parentTr);
    object.GetTransform().SetLocalPosition(position);
    object.SetLayer(layer);
    _area = object.GetTransform();
    shape.EnsureData();
    _collider = shape.AddCollider(object);
    // The shape may yield no collider; such an area can still be switched on by Force.
    if (_collider) {
        _collider->SetTrigger(true);
        _collider->SetEnabled(!_startDisabled);
    }
    object.AddComponent<Trigger2DCallbacks>().listener = Ref<Trigger2DListener>(this);
    _data->centerData.SetCenterObject(_area);
}

Value Camera2DBaseData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case EnableArea:
            if (_collider) _collider->SetEnabled(true);
            break;
        case DisableArea:
            if (_collider) _collider->SetEnabled(false);
            // Cleared here, so that the area lets go at once without relying on an end of contact
            // from the disabled collider. A forced area stays active.
            _touchingTarget = false;
            UpdateState();
            break;
        case SetPriority:
            // Truncated, so 2.9 counts as 2. An active area adds its record again to pass the new
            // priority on; an inactive one hands it over when next activated.
            _cPriority = static_cast<int>(input.As<float>());
            if (_active && _camera) _camera->AddData(_data, _cPriority);
            break;
        case Force:
            _forcedMode = true;
            UpdateState();
            break;
        case Unforce:
            _forcedMode = false;
            UpdateState();
            break;
        default: break;
    }
    return {};
}

void Camera2DBaseData::TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) {
    if (other.IsTrigger()) return;
    _touchingTarget = true;
    UpdateState();
}

void Camera2DBaseData::TriggerEnded2D(Trigger2DCallbacks&, Collider2D& other) {
    if (other.IsTrigger()) return;
    _touchingTarget = false;
    UpdateState();
}

// Acts on a change alone, so repeated signals do not add or remove the record twice. Force
// outranks contact: leaving the area while forced keeps it active, and Unforce then finds no
// contact and deactivates it.
void Camera2DBaseData::UpdateState() {
    if (!_camera) return;
    if (_forcedMode) {
        if (!_active) Activate();
    } else if (_touchingTarget != _active) {
        _touchingTarget ? Activate() : Deactivate();
    }
}

void Camera2DBaseData::Activate() {
    _camera->AddData(_data, _cPriority);
    _active = true;
}

void Camera2DBaseData::Deactivate() {
    _camera->RemoveData(_data);
    _active = false;
}

void Camera2DBaseData::End() {
    if (_camera && _data) _camera->RemoveData(_data);
}

// With the area at x 10, limits of -5 and 5 and extends.x of 4, x is kept between 9 and 11. Limits
// of -2 and 2 cross over at 12 and 8, and x ends at 8.
void Camera2DBaseData::UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) {
    if (!_area) return;
    const Vector3 at = _area->Position();
    Vector3& p = data.newPos;
    // In this order, so that in an area narrower than the frame the upper limits win.
    if (!std::isnan(xMin)) p.x = std::max(p.x, at.x + xMin + args.extends.x);
    if (!std::isnan(xMax)) p.x = std::min(p.x, at.x + xMax - args.extends.x);
    if (!std::isnan(yMin)) p.y = std::max(p.y, at.y + yMin + args.extends.y);
    if (!std::isnan(yMax)) p.y = std::min(p.y, at.y + yMax - args.extends.y);
}

void Camera2DData::Describe(Fields<Camera2DData>& fields) {
    fields.Base<Camera2DBaseData>().Add("data", &Camera2DData::data);
}

void Camera2DData::Start(const InitArgs& args) {
    // The field can be null by now despite its default. The record is shared and not copied, so
    // StartArea writes the modifiers and the centre object into the field's own record.
    if (!data) data = std::make_shared<Side2DCameraData>();
    StartArea(args, data);
}

void CameraGroup2DData::DynamicData::Describe(Fields<DynamicData>& fields) {
    fields.Add("zOffset", &DynamicData::zOffset)
        .Add("movementRate", &DynamicData::movementRate)
        .Add("verticalOffset", &DynamicData::verticalOffset)
        .Add("horizontalOffset", &DynamicData::horizontalOffset)
        .Add("verticalOffsetAir", &DynamicData::verticalOffsetAir);
}

void CameraGroup2DData::Describe(Fields<CameraGroup2DData>& fields) {
    fields.Base<Camera2DBaseData>()
        .Add("maxZOffset", &CameraGroup2DData::maxZOffset)
        .Add("snapGround", &CameraGroup2DData::snapGround)
        .Add("snapBreakOffset", &CameraGroup2DData::snapBreakOffset)
        .Add("maxHorizonralOffsetRate", &CameraGroup2DData::maxHorizonralOffsetRate)
        .Add("followForce", &CameraGroup2DData::followForce)
        .Add("points", &CameraGroup2DData::points);
}

void CameraGroup2DData::Start(const InitArgs& args) {
    // Made anew at each start from copied values, so a field changed later does not reach the
    // record in use.
    auto settings = std::make_shared<Side2DCameraData>();
    settings->maxZOffset = maxZOffset;
    settings->snapGround = snapGround;
    settings->snapBreakOffset = snapBreakOffset;
    settings->maxHorizonralOffsetRate = maxHorizonralOffsetRate;
    settings->followForce = followForce;
    StartArea(args, std::move(settings));
}

void CameraGroup2DData::Activate() {
    Camera2DBaseData::Activate();
    // The group has nothing to do per tick yet; the routine marks it as running while it is active.
    if (const Ref<Core::LevelPlayer>& player = GetLevelPlayer()) {
        _updateRoutine.EnsureRunning(player->GetActionManager(), Bind(this, [](float) {}));
    }
}

void CameraGroup2DData::Deactivate() {
    Camera2DBaseData::Deactivate();
    _updateRoutine.Stop();
}

// --- Shake ---

void Camera2DShakeData::Describe(Fields<Camera2DShakeData>& fields) {
    fields.Base<BaseComponent>()
        .Add("frequency", &Camera2DShakeData::frequency)
        .Add("amplitude", &Camera2DShakeData::amplitude)
        .Add("rotationalAmplitude", &Camera2DShakeData::rotationalAmplitude)
        .Add("amplitudeOverTime", &Camera2DShakeData::amplitudeOverTime)
        .Add("time", &Camera2DShakeData::time);
}

void Camera2DShakeData::Start(const InitArgs& args) {
    _player = args.player;
    if (amplitudeOverTime.IsValid()) amplitudeOverTime.EnsureInit();
}

// Looks the camera up at each call and keeps no reference; null until Start has stored the player.
Ref<Side2DCamera> Camera2DShakeData::FindCamera() const {
    return _player ? ACameraController::FindOrCreateForLevel<Side2DCamera>(*_player) : nullptr;
}

Value Camera2DShakeData::HandleInput(ILogicComponent*, int index, const Value&) {
    const Ref<Side2DCamera> camera = FindCamera();
    if (!camera) return {};
    // Every input but Stop starts the shake, and during a shake it sets the elapsed time back to
    // 0.
    if (index == Stop) {
        camera->Modifiers().Remove(Ref<ISide2DCameraModifier>(this));
    } else {
        camera->Modifiers().Add(Ref<ISide2DCameraModifier>(this));
        _startTime = Time::Now();
    }
    return {};
}

void Camera2DShakeData::UpdatePosition(const Side2DCameraUpdateArgs&, Side2DCameraUpdateData& data) {
    const float elapsed = Time::Now() - _startTime;
    // A shake of no length ends at once rather than dividing by zero.
    if (elapsed > time || time <= 0) {
        if (const Ref<Side2DCamera> camera = FindCamera()) camera->Modifiers().Remove(Ref<ISide2DCameraModifier>(this));
        return;
    }
    // The check above keeps elapsed / time within 0 to 1, the range of the curve. Without a curve
    // the shake has full strength throughout.
    const float envelope = amplitudeOverTime.IsValid() ? amplitudeOverTime.Evaluate(elapsed / time) : 1.0f;
    // At a frequency of 8, a quarter of a swing takes 1/32 s: the sine is then 1 and the offset is
    // the whole amplitude times the envelope.
    const float wave = envelope * std::sin(elapsed * frequency * 6.2831855f);
    // Added and not assigned, so that shakes running together sum up.
    data.effectOffset += amplitude * wave;
    data.effectEulerRotation += rotationalAmplitude * wave;
}

}  // namespace Korvel::Platformer
