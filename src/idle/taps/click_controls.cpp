/*
 * Decides which clickable a screen point belongs to and pairs a press with its release. The
 * pointer methods share one `Raycaster`, which tries an exact ray first and then, with a positive
 * `mouseRadius`, the registered clickable nearest to the finger. `_pressedId` and
 * `_pressedClickable` carry the press from down to up. `Start` publishes the controls on the
 * player, where clickables look them up to register.
 */
#include "idle/taps/click_controls.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/engine_extensions.h"
#include "frame/levels/base_level_player.h"
#include "frame/widgets/ui_extensions.h"
#include "idle/taps/a_clickable.h"

namespace Korvel::IdleGame {

void ClickControls::Describe(Fields<ClickControls>& fields) {
    fields.Add("layerMask", &ClickControls::layerMask)
        .Add("mouseRadius", &ClickControls::mouseRadius)
        .Add("clickFilter", &ClickControls::clickFilter)
        .Add("canvas", &ClickControls::canvas);
}

Ref<ClickControls> ClickControls::Get(const Core::LevelPlayer& player) {
    return player.GetExtra<ClickControls>(c_key);
}

void ClickControls::Start(const InitArgs& args) {
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    // `AClickable::Register` does nothing while this entry is absent, so it must be in place
    // before the clickables start.
    args.player->SetExtra(c_key, Ref<ClickControls>(this));
    _transform = GetComponent<Korvel::UI::RectTransform>();
    _clickables.clear();
    _raycaster.Reset();
    if (canvas) canvas->worldCamera = Camera::Main();
}

void ClickControls::Register(AClickable& clickable) {
    if (!IsRegistered(clickable)) _clickables.emplace_back(clickable);
}

void ClickControls::UnRegister(AClickable& clickable) {
    std::erase(_clickables, Ref<AClickable>(clickable));
}

bool ClickControls::IsRegistered(const AClickable& clickable) const {
    return std::ranges::any_of(_clickables, [&](const Ref<AClickable>& each) { return each.Get() == &clickable; });
}

bool ClickControls::IsRaycastLocationValid(Vector2 pixel) {
    // `clickFilter` is not asked here, so a clickable it vetoes still takes the pointer from what
    // lies behind.
    return bool(_raycaster.Raycast(*this, pixel));
}

void ClickControls::OnPointerDown(Korvel::UI::PointerEvent& event) {
    if (_pressedId != c_nullPointerId) return;
    const Ref<AClickable> clickable = _raycaster.Raycast(*this, event.position);
    // A refused press leaves `_pressedId` free, so another finger can still start one.
    if (!clickable || (clickFilter && !clickFilter->ShouldClick(*clickable))) return;
    _pressedClickable = clickable;
    _pressedId = event.pointerId;
    clickable->HandlePointerDown();
}

void ClickControls::OnPointerUp(Korvel::UI::PointerEvent& event) {
    if (_pressedId == c_nullPointerId || event.pointerId != _pressedId) return;
    // The press ends with its finger even when what it pressed is gone by now.
    _pressedId = c_nullPointerId;
    const Ref<AClickable> pressed = std::exchange(_pressedClickable, nullptr);
    if (!pressed) return;
    pressed->HandlePointerUp();
    // `HandlePointerUp` may have destroyed the clickable, hence the second test. A finger that
    // slid off gets the pointer-up but no click.
    if (pressed && _raycaster.Raycast(*this, event.position) == pressed) pressed->HandleClick();
}

Ref<AClickable> ClickControls::Raycaster::Raycast(ClickControls& controls, Vector2 screenPoint) {
    const float now = Time::Now();
    // Points match when closer than 1e-5. An empty result is cached as well, so a miss is not
    // searched twice in a frame.
    if (now == _lastTime && (screenPoint - _lastLocation).SqrMagnitude() < 1e-10f) return _clickable;
    _lastTime = now;
    _lastLocation = screenPoint;
    _clickable = controls.FindByRay(screenPoint);
    if (!_clickable && controls.mouseRadius > 0) _clickable = controls.FindNearby(screenPoint);
    return _clickable;
}

Ref<AClickable> ClickControls::FindByRay(Vector2 screenPoint) const {
    const Ref<Camera> camera = canvas ? canvas->ShowingCamera() : Camera::Main();
    if (!camera || !_player) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const int count = Physics3D::RaycastAll(ray, camera->farPlane - camera->nearPlane, s_raycastBuffer,
                                            {.layerMask = layerMask, .triggers = false});
    // Colliders without a clickable of this level are passed over, so they don't hide one further
    // along in the results.
    for (int i = 0; i < count; ++i) {
        Ref<AClickable> clickable;
        const Ref<Collider>& collider = s_raycastBuffer[static_cast<std::size_t>(i)].collider;
        if (collider && AClickable::TryGet(*collider, *_player, clickable)) return clickable;
    }
    return nullptr;
}

Ref<AClickable> ClickControls::FindNearby(Vector2 screenPoint) const {
    const Ref<Camera> camera = canvas ? canvas->ShowingCamera() : Camera::Main();
    if (!camera || !_transform || !canvas) return nullptr;
    const Transform& plane = _transform->GetTransform();
    const Vector2 pointer = Korvel::UI::UIExtensions::ToLocal(plane, canvas->GetRectTransform(), screenPoint);
    const Vector3 eye = plane.InverseTransformPoint(camera->GetTransform().Position());
    Ref<AClickable> nearest;
    float nearestDistance = mouseRadius;
    for (const Ref<AClickable>& clickable : _clickables) {
        if (!clickable) continue;
        const Vector3 target = plane.InverseTransformPoint(clickable->GetTransform().Position());
        // The line from the camera through the clickable is cut at the control's own plane, z = 0,
        // so distances are in its local units. With the eye at x 0, z -10 and a target at x 4, z
        // 10, the crossing is at x 2.
        const Vector3 crossing = EngineExtensions::PositionOnZ(Ray(eye, target - eye), 0);
        const float distance = (Vector2(crossing.x, crossing.y) - pointer).Magnitude();
        // The limit shrinks with each find: radius 50 with distances 30, 40 and 20 takes 30, skips
        // 40 and ends on 20. On a tie the one registered earlier stays.
        if (distance < nearestDistance) {
            nearest = clickable;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Korvel::IdleGame
