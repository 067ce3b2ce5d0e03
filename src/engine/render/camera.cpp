#include "engine/render/camera.h"

#include "engine/core/fields/fields.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"

namespace Korvel {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Base<Component>()
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("nearPlane", &Camera::nearPlane)
        .Add("farPlane", &Camera::farPlane)
        .Add("designAspect", &Camera::designAspect)
        .Add("wideZoom", &Camera::wideZoom)
        .Add("wideAnchor", &Camera::wideAnchor)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("background", &Camera::background)
        .Add("targetTexture", &Camera::targetTexture)
        .Add("priority", &Camera::priority)
        .Add("transparencySortMode", &Camera::transparencySortMode);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : World::Get<Rendering>()._cameras) {
        if (!camera->targetTexture && (!main || camera->priority > main->priority)) main = camera;
    }
    return main;
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Size()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

float Camera::ShownFieldOfView() const {
    return 2.0f * std::atan(std::tan(fieldOfView * 0.5f * Math::Deg2Rad) * Widening() / WideZoom()) * Math::Rad2Deg;
}

Matrix4x4 Camera::WorldToCamera() const {
    return Matrix4x4::Rotate(GetTransform().Rotation()).Transposed() * Matrix4x4::Translate(-GetTransform().Position());
}

Matrix4x4 Camera::Projection() const {
    const Vector2 min = CenterAt(nearPlane) - HalfSizeAt(nearPlane);
    const Vector2 max = CenterAt(nearPlane) + HalfSizeAt(nearPlane);
    return orthographic ? Matrix4x4::Orthographic(min.x, max.x, min.y, max.y, nearPlane, farPlane)
                        : Matrix4x4::Frustum(min.x, max.x, min.y, max.y, nearPlane, farPlane);
}

bool Camera::SortsAlongForward() const {
    return transparencySortMode == TransparencySortMode::Default
               ? orthographic
               : transparencySortMode == TransparencySortMode::Orthographic;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = WorldToCamera().MultiplyPoint3x4(point);
    const Vector2 half = HalfSizeAt(local.z);
    if (half.y == 0.0f) return {};
    return Vector3(((local.XY() - CenterAt(local.z)) / half + Vector2::One()) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local(CenterAt(point.z) + (point.XY() * 2.0f - Vector2::One()) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Vector3::Scale(WorldToViewportPoint(point), Vector3(PixelSize(), 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(Vector3(point.XY() / PixelSize(), point.z));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 start = ViewportToWorldPoint(Vector3(point, nearPlane));
    return {start, ViewportToWorldPoint(Vector3(point, farPlane)) - start};
}

void Camera::OnEnable() {
    World::Get<Rendering>()._cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(World::Get<Rendering>()._cameras, Ref(this));
}

float Camera::Widening() const {
    return std::max(1.0f, designAspect / Aspect());
}

float Camera::WideZoom() const {
    return std::pow(std::max(1.0f, Aspect()), wideZoom);
}

float Camera::FullHalfHeightAt(float depth) const {
    const float height = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::Deg2Rad) * depth;
    return height * Widening();
}

Vector2 Camera::HalfSizeAt(float depth) const {
    return Vector2(Aspect(), 1.0f) * (FullHalfHeightAt(depth) / WideZoom());
}

Vector2 Camera::CenterAt(float depth) const {
    // The anchor sits at the same place in the nearer picture as in the full one.
    const float anchor = 2 * wideAnchor - 1;
    return {0, FullHalfHeightAt(depth) * anchor * (1 - 1 / WideZoom())};
}

}  // namespace Korvel
