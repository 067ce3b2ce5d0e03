/*
 * Stateless helpers for clearing children, mirroring objects, placing matrices and meeting a plane
 * with a ray.
 */
#include "foundation/utilities/engine_extensions.h"

namespace Korvel::EngineExtensions {

void DestroyAllChildren(const Ref<Transform>& transform) {
    if (!transform) return;
    // Counting down keeps the indices still to be visited valid even if a child leaves the list.
    for (int index = transform->ChildCount() - 1; index >= 0; --index)
        Destroy(transform->GetChild(index).GetSceneObject());
}

void Look2D(Transform& transform, bool right) {
    const Vector3 scale = transform.LocalScale();
    // Flips only when the sign disagrees with the wanted side, so repeated calls don't turn the
    // object back.
    if ((scale.x > 0.0f) != right) transform.SetLocalScale({-scale.x, scale.y, scale.z});
}

void SetPosition(Matrix4x4& matrix, Vector3 position) {
    matrix.m03 = position.x;
    matrix.m13 = position.y;
    matrix.m23 = position.z;
}

Vector3 PositionOnZ(const Ray& ray, float z) {
    return ray.GetPoint((z - ray.origin.z) / ray.direction.z);
}

}  // namespace Korvel::EngineExtensions
