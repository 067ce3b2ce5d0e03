/*
 * Holds the table of properties that clips can animate and the arithmetic on their values. Find
 * looks a property up by name; TargetsOn then pairs the fitting components of an object with the
 * Access that reads and writes them. Values travel as a Vector4 whatever their real type: Pack
 * widens them on reading, and the setters take back the parts they need. Combine, Mix and Same
 * choose their rule by the property's Kind.
 */
#include "engine/animator/animated_property.h"

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace Korvel {
namespace {

using Access = AnimatedProperty::Access;
using Reach = AnimatedProperty::Reach;
using Kind = AnimatedProperty::Kind;

Vector4 Pack(float number) {
    // A single number fills all four parts, so whichever part is read later gives it back.
    return Vector4::One() * number;
}
Vector4 Pack(bool flag) {
    return Pack(flag ? 1.0f : 0.0f);
}
Vector4 Pack(Vector2 vector) {
    return {vector.x, vector.y, 0, 0};
}
Vector4 Pack(Vector3 vector) {
    return Vector4(vector);
}
Vector4 Pack(Color color) {
    return Vector4(color);
}

template <class T>
bool Is(const Component& component) {
    // The cast also accepts classes derived from T, so one access can serve a whole family of
    // components.
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// An access made of two lambdas without captures: `get(T&)` and `set(T&, Vector4)`.
template <class T, class Get, class Set>
Access On(Get, Set) {
    // The lambdas are passed for their types alone: a closure without captures can be
    // default-constructed, so Get() and Set() make one inside a plain function pointer. The
    // static_casts rely on fits having accepted the component.
    return {Is<T>, [](Component& component, int) { return Pack(Get()(static_cast<T&>(component))); },
            [](Component& component, int, Vector4 value) { Set()(static_cast<T&>(component), value); }};
}

template <class T, Color T::*Member>
Access ColorOf() {
    return On<T>([](T& owner) { return owner.*Member; }, [](T& owner, Vector4 value) { owner.*Member = Color(value); });
}

template <class T, Color T::*Member>
Access AlphaOf() {
    return On<T>([](T& owner) { return (owner.*Member).a; },
                 [](T& owner, Vector4 value) { (owner.*Member).a = value.x; });
}

template <class T, float T::*Member>
Access NumberOf() {
    return On<T>([](T& owner) { return owner.*Member; }, [](T& owner, Vector4 value) { owner.*Member = value.x; });
}

std::vector<AnimatedProperty> ListProperties() {
    using UI::RectTransform;
    const Access position = On<Transform>([](Transform& t) { return t.LocalPosition(); },
                                          [](Transform& t, Vector4 value) { t.SetLocalPosition(value.XYZ()); });
    const Access rotation = On<Transform>([](Transform& t) { return t.LocalEulerAngles(); },
                                          [](Transform& t, Vector4 value) { t.SetLocalEulerAngles(value.XYZ()); });
    const Access scale = On<Transform>([](Transform& t) { return t.LocalScale(); },
                                       [](Transform& t, Vector4 value) { t.SetLocalScale(value.XYZ()); });
    const Access visible =
        On<Transform>([](Transform& t) { return t.GetSceneObject().IsActiveSelf(); },
                      [](Transform& t, Vector4 value) { t.GetSceneObject().SetActive(value.x > 0); });
    using Skin = SkinnedMeshRenderer;
    // Written out by hand because the functions from On drop the index, and here it selects the
    // shape.
    const Access blendShape{
        Is<Skin>, [](Component& skin, int shape) { return Pack(static_cast<Skin&>(skin).BlendShapeWeight(shape)); },
        [](Component& skin, int shape, Vector4 value) {
            static_cast<Skin&>(skin).SetBlendShapeWeight(shape, value.x);
        }};
    const Access anchoredPosition =
        On<RectTransform>([](RectTransform& rect) { return rect.AnchoredPosition(); },
                          [](RectTransform& rect, Vector4 value) { rect.SetAnchoredPosition(value.XY()); });
    const Access size = On<RectTransform>([](RectTransform& rect) { return rect.SizeDelta(); },
                                          [](RectTransform& rect, Vector4 value) { rect.SetSizeDelta(value.XY()); });
    // The order of accesses is a ranking: for "alpha", an object with both a CanvasGroup and a
    // Graphic has its group animated, and the graphic's own alpha is left alone.
    return {
        {"position", "xyz", Kind::Offset, {position}},
        {"rotation", "xyz", Kind::Angles, {rotation}},
        {"scale", "xyz", Kind::Factor, {scale}},
        {"visible", "", Kind::Switch, {visible}},
        {"color",
         "rgba",
         Kind::Factor,
         {ColorOf<UI::Graphic, &UI::Graphic::color>(), ColorOf<Renderer, &Renderer::color>()}},
        {"alpha",
         "",
         Kind::Factor,
         {NumberOf<UI::CanvasGroup, &UI::CanvasGroup::alpha>(), AlphaOf<UI::Graphic, &UI::Graphic::color>(),
          AlphaOf<Renderer, &Renderer::color>()}},
        {"flash", "rgba", Kind::Offset, {ColorOf<Renderer, &Renderer::flash>()}, Reach::Subtree},
        {"blendShape", "", Kind::Offset, {blendShape}, Reach::Indexed},
        {"anchoredPosition", "xy", Kind::Offset, {anchoredPosition}},
        {"size", "xy", Kind::Offset, {size}},
        {"fill", "", Kind::Factor, {NumberOf<UI::Image, &UI::Image::fillAmount>()}},
    };
}

}  // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    // Built at the first call and never changed after, so pointers to its properties and accesses
    // stay valid, as tracks and targets need.
    static const std::vector<AnimatedProperty> properties = ListProperties();
    const auto found = std::ranges::find(properties, name, &AnimatedProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

std::vector<AnimatedProperty::Target> AnimatedProperty::TargetsOn(Transform& object) const {
    std::vector<Target> targets;
    for (const Access& access : accesses) {
        const auto collect = [&](Component& component) {
            if (access.fits(component)) targets.push_back({component, &access});
            // Returning false keeps the search going, so several fitting components are gathered
            // and not just the first.
            return false;
        };
        if (reach == Reach::Subtree) {
            object.GetSceneObject().FindComponentBelow(collect, Search::IncludeInactive);
        } else {
            object.GetSceneObject().FindComponent(collect);
        }
        if (!targets.empty()) break;
    }
    return targets;
}

Vector4 AnimatedProperty::Combine(Vector4 beneath, Vector4 relative) const {
    // A relative 1.5 over 2 gives 3.5 for an Offset and 3 for a Factor. A Switch multiplies as
    // well, so the result is on only if both are.
    return kind == Kind::Offset || kind == Kind::Angles ? beneath + relative : Vector4::Scale(beneath, relative);
}

Vector4 AnimatedProperty::Mix(Vector4 from, Vector4 to, float weight) const {
    if (weight >= 1) return to;
    // A switch has no halfway: it flips at weight 0.5.
    if (kind == Kind::Switch) return weight < 0.5f ? from : to;
    if (kind != Kind::Angles) return Vector4::LerpUnclamped(from, to, weight);
    // Angles take the short way round, from 350 to 10 through 360 and not back through 180.
    return {Math::LerpAngle(from.x, to.x, weight), Math::LerpAngle(from.y, to.y, weight),
            Math::LerpAngle(from.z, to.z, weight), 0};
}

bool AnimatedProperty::Same(Vector4 a, Vector4 b) const {
    // Different angle triples can mean the same rotation, such as a yaw of 0 and of 360, so the
    // rotations are compared.
    if (kind == Kind::Angles)
        return Quaternion::Approximately(Quaternion::Euler(a.XYZ()), Quaternion::Euler(b.XYZ()), 1);
    // A property without axis letters still has one number to compare; parts beyond the property's
    // own are ignored.
    for (int axis = 0; axis < std::max(static_cast<int>(axes.size()), 1); ++axis) {
        if (std::abs(a[axis] - b[axis]) > 1e-3f) return false;
    }
    return true;
}

}  // namespace Korvel
