#pragma once

#include "engine/scene/scene_object.h"

namespace Korvel::EngineExtensions {

/// These destroy at the end of the frame.
inline void DestroyObj(const Ref<Object>& target) {
    Destroy(target);
}
inline void DestroyObj(const Ref<Object>& /*owner*/, const Ref<Object>& target) {
    Destroy(target);
}
inline void DestroySelf(const Ref<Object>& self) {
    Destroy(self);
}
void DestroyAllChildren(const Ref<Transform>& transform);

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

/// These two look at hidden objects too, and find nothing from an absent transform.
template <class T>
Ref<T> GetComponentInChildren(const Ref<Transform>& transform) {
    return transform ? transform->GetComponentInChildren<T>() : nullptr;
}
template <class T>
Ref<T> GetComponentInParent(const Ref<Transform>& transform) {
    return transform ? transform->GetComponentInParent<T>() : nullptr;
}

/// Faces right or left by mirroring the local x scale.
void Look2D(Transform& transform, bool right);

inline Vector3 GetPosition(const Matrix4x4& matrix) {
    return matrix.Position();
}
void SetPosition(Matrix4x4& matrix, Vector3 position);

/// Where the ray's line crosses the plane at `z`; not finite if it runs parallel.
Vector3 PositionOnZ(const Ray& ray, float z);

}  // namespace Korvel::EngineExtensions
