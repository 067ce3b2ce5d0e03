/*
 * Gives one-line edits of a transform, built on three helpers that copy a vector with one
 * component replaced. The setters for a single axis read the whole vector, swap that component and
 * write the whole vector back, so each call is one read and one write. Position and angles come in
 * a global and a local form, while scale is handled only locally.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace Korvel::UI {
class RectTransform;
}

/// Shorthands that change one thing about a transform.
namespace Korvel::TransformExtension {

// The vector comes in by value, so the caller's own is untouched: (1, 2, 3) with x 9 gives (9, 2,
// 3).
constexpr Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

// Switches the scene object that owns the transform, not the transform alone.
inline void SetActive(Transform& t, bool value) {
    t.GetSceneObject().SetActive(value);
}

inline void ResetLocalPos(Transform& t) {
    t.SetLocalPosition({});
}
inline void ResetGlobalPos(Transform& t) {
    t.SetPosition({});
}
inline void ResetLocalRot(Transform& t) {
    t.SetLocalRotation({});
}
inline void ResetGlobalRot(Transform& t) {
    t.SetRotation({});
}
inline void ResetScale(Transform& t) {
    // The neutral scale is one; zero would collapse the object.
    t.SetLocalScale(Vector3::One());
}

// Works on local values only, so the object ends up on its parent's pose, not at the world's
// origin.
inline void Reset(Transform& t) {
    ResetLocalPos(t);
    ResetLocalRot(t);
    ResetScale(t);
}

inline void SetGlobalPosX(Transform& t, float x) {
    // Under a rotated parent, a change of one world coordinate can change several local ones.
    t.SetPosition(WithX(t.Position(), x));
}
inline void SetGlobalPosY(Transform& t, float y) {
    t.SetPosition(WithY(t.Position(), y));
}
inline void SetGlobalPosZ(Transform& t, float z) {
    t.SetPosition(WithZ(t.Position(), z));
}

inline void SetLocalPosX(Transform& t, float x) {
    t.SetLocalPosition(WithX(t.LocalPosition(), x));
}
inline void SetLocalPosY(Transform& t, float y) {
    t.SetLocalPosition(WithY(t.LocalPosition(), y));
}
inline void SetLocalPosZ(Transform& t, float z) {
    t.SetLocalPosition(WithZ(t.LocalPosition(), z));
}

inline void SetGlobalEulerX(Transform& t, float x) {
    // The other two angles are written back just as EulerAngles gave them.
    t.SetEulerAngles(WithX(t.EulerAngles(), x));
}
inline void SetGlobalEulerY(Transform& t, float y) {
    t.SetEulerAngles(WithY(t.EulerAngles(), y));
}
inline void SetGlobalEulerZ(Transform& t, float z) {
    t.SetEulerAngles(WithZ(t.EulerAngles(), z));
}

inline void SetLocalEulerX(Transform& t, float x) {
    t.SetLocalEulerAngles(WithX(t.LocalEulerAngles(), x));
}
inline void SetLocalEulerY(Transform& t, float y) {
    t.SetLocalEulerAngles(WithY(t.LocalEulerAngles(), y));
}
inline void SetLocalEulerZ(Transform& t, float z) {
    t.SetLocalEulerAngles(WithZ(t.LocalEulerAngles(), z));
}

inline void SetLocalScaleX(Transform& t, float x) {
    t.SetLocalScale(WithX(t.LocalScale(), x));
}
inline void SetLocalScaleY(Transform& t, float y) {
    t.SetLocalScale(WithY(t.LocalScale(), y));
}
inline void SetLocalScaleZ(Transform& t, float z) {
    t.SetLocalScale(WithZ(t.LocalScale(), z));
}

/// Has the layout of a whole tree redone in this frame, children before their parents.
void RebuildLayoutRecursive(UI::RectTransform& rect);

}  // namespace Korvel::TransformExtension
