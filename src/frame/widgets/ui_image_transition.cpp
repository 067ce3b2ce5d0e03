/*
 * Runs timed flights of sprites between two bounds. TranslateImage takes a hidden sprite from the
 * pool or makes one, shows it at the source, and starts an action that moves it on each update.
 * When the action ends, the sprite is hidden and pooled again, and a completed flight reports to
 * its callback. The actions advance only through OnFrame.
 */
#include "frame/widgets/ui_image_transition.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

UIImageTransition::Endpoint::Endpoint(const Ref<Transform>& parent, const Ref<RectTransform>& rect)
    : _transform(rect), _lastBounds(CalculateBounds(parent)) {}

Bounds UIImageTransition::Endpoint::TransformBounds(const Bounds& bounds, const Transform& parent) {
    // The centre is a point and moves with the parent's position; the extents are a size, which
    // position must not shift.
    return {parent.TransformPoint(bounds.center), parent.TransformVector(bounds.extents)};
}

Bounds UIImageTransition::Endpoint::InverseTransformBounds(const Bounds& bounds, const Transform& parent) {
    return {parent.InverseTransformPoint(bounds.center), parent.InverseTransformVector(bounds.extents)};
}

Bounds UIImageTransition::Endpoint::GetBounds(const Ref<Transform>& parent) {
    if (_transform) _lastBounds = CalculateBounds(parent);
    return _lastBounds;
}

Bounds UIImageTransition::Endpoint::CalculateBounds(const Ref<Transform>& parent) const {
    const Rect area = _transform->GetRect();
    const Bounds local = Bounds::FromCenterSize(Vector3(area.Center()), Vector3(area.Size()));
    // Goes by way of the world because the rectangle needn't be below the given parent.
    const Bounds world = TransformBounds(local, _transform->GetTransform());
    return parent ? InverseTransformBounds(world, *parent) : world;
}

UIImageTransition::Pointer::Pointer(Transform& parent) {
    SceneObject& object = SceneObject::Create("-", parent);
    // Stays hidden until Begin has given it a sprite and a place.
    object.SetActive(false);
    instance = object.AddComponent<SpriteRenderer>();
}

UIImageTransition::Pointer::Pointer(TransitionParameters parameters, Transform& parent) : Pointer(parent) {
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): a delegating constructor can't initialise members.
    value = std::move(parameters);
}

void UIImageTransition::Pointer::Begin(TransitionParameters parameters) {
    // ApplyBounds reads both the stored parameters and the sprite, so they are set first. Showing
    // the object comes last, so that it never appears at the place of its previous flight.
    value = std::move(parameters);
    instance->sprite = value.sprite;
    ApplyBounds(value.source);
    instance->GetSceneObject().SetActive(true);
}

void UIImageTransition::Pointer::ApplyBounds(const Bounds& bounds) const {
    const Sprite& sprite = *instance->sprite;
    // A 200x100 pixel sprite at 100 pixels per unit measures 2x1 units. Bounds of 4x4 give the
    // scale (2, 4), or 2 on both axes with fitInFrame.
    Vector2 scale = bounds.Size().XY() / (sprite.GetRect().Size() / sprite.pixelsPerUnit);
    if (value.fitInFrame) scale = Vector2::One() * std::min(scale.x, scale.y);
    instance->GetTransform().SetLocalPosition(bounds.center);
    instance->GetTransform().SetLocalScale(Vector3(scale, scale.x));
}

void UIImageTransition::Pointer::Reset() {
    // Also drops the references, data and callback that the flight held, so a pooled sprite
    // doesn't keep them alive.
    value = {};
    instance->sprite = nullptr;
    instance->GetSceneObject().SetActive(false);
}

Bounds UIImageTransition::Lerp(const Bounds& a, const Bounds& b, float progress) {
    return {Vector3::Lerp(a.center, b.center, progress), Vector3::Lerp(a.extents, b.extents, progress)};
}

ActionManager::Action UIImageTransition::TranslateImage(TransitionParameters parameters) {
    const std::shared_ptr<Pointer> pointer = TakePointer();
    pointer->Begin(std::move(parameters));

    const auto step = [pointer](const ActionManager::UpdateParams& update) {
        TransitionParameters& flight = pointer->value;
        // The target is asked again on each update, so the path bends towards a rectangle that
        // moves during the flight.
        pointer->ApplyBounds(Lerp(flight.source, flight.target.GetBounds(flight.simulationParent), update.progress));
    };
    const auto finish = [this, pointer](const Value&, bool completed) { Finish(pointer, completed); };
    // The time comes from the pointer because the parameters were moved into it. Both callbacks
    // share ownership of the pointer, which is out of the pool during the flight.
    return _actionManager.DoTimedAction(pointer->value.time, Bind(this, step), Bind(this, finish));
}

std::shared_ptr<UIImageTransition::Pointer> UIImageTransition::TakePointer() {
    if (_parameterPool.empty()) return std::make_shared<Pointer>(GetTransform());
    std::shared_ptr<Pointer> pointer = std::move(_parameterPool.back());
    _parameterPool.pop_back();
    return pointer;
}

void UIImageTransition::Finish(const std::shared_ptr<Pointer>& pointer, bool completed) {
    // Moved out before Reset clears it. The pointer is back in the pool before onComplete runs, so
    // a flight started from that callback can reuse it.
    const TransitionParameters ended = std::move(pointer->value);
    pointer->Reset();
    _parameterPool.push_back(pointer);
    if (completed) ended.onComplete(ended.data);
}

}  // namespace Korvel::UI
