/*
 * Maps points between the world and a camera's picture, and picks the main camera from the list
 * that enabled cameras join. Mapping, projection and frustum rest on one set of derived values,
 * which `Current` rebuilds when a source such as the transform's version or the picture size has
 * changed. Half sizes and centres at a depth come from that set, so mapped points and the
 * projection matrix agree on what the picture shows.
 */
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
        // The strict comparison lets the earlier camera win a tie: of priorities 0, 5 and 5, the
        // second camera is chosen.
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
    const Kept& kept = Current();
    // Widening and zoom scale the tangent, not the angle, because the height of the picture grows
    // with the tangent. A field of 90 degrees at zoom 2 shows 2 * atan(0.5), about 53 degrees, not
    // 45.
    return 2.0f * std::atan(kept.tanHalfFieldOfView * kept.widening / kept.wideZoom) * Math::Rad2Deg;
}

const Camera::Kept& Camera::Current() const {
    const Transform& transform = GetTransform();
    // The planes, the orthographic settings and the anchor feed none of the values kept below, but
    // the frustum is built from them. Left out of the comparison, a change to one would leave an
    // outdated frustum in use.
    const Kept::Sources sources{.transform = transform.Version(),
                                .pixelSize = PixelSize(),
                                .fieldOfView = fieldOfView,
                                .designAspect = designAspect,
                                .wideZoom = wideZoom,
                                .nearPlane = nearPlane,
                                .farPlane = farPlane,
                                .orthographic = orthographic,
                                .orthographicSize = orthographicSize,
                                .wideAnchor = wideAnchor};
    if (_kept && _kept->sources == sources) return *_kept;
    _frustum.reset();
    Kept& kept = _kept.emplace();
    kept.sources = sources;
    // The transpose of a rotation is its inverse, so this moves the camera to the origin and then
    // undoes its turn. The transform's scale plays no part.
    kept.worldToCamera =
        Matrix4x4::Rotate(transform.Rotation()).Transposed() * Matrix4x4::Translate(-transform.Position());
    kept.aspect = sources.pixelSize.x / sources.pixelSize.y;
    kept.tanHalfFieldOfView = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    // A design aspect of 1.6 in a picture of aspect 0.8 gives 2, so twice the height is shown. A
    // design aspect of 0 gives 1.
    kept.widening = std::max(1.0f, designAspect / kept.aspect);
    // At aspect 2 an exponent of 1 gives 2, and an exponent of 0 gives 1. Pictures taller than
    // wide are held at 1.
    kept.wideZoom = std::pow(std::max(1.0f, kept.aspect), wideZoom);
    return kept;
}

Matrix4x4 Camera::WorldToCamera() const {
    return Current().worldToCamera;
}

Frustum Camera::GetFrustum() const {
    // Called for its side effect: it drops a frustum whose sources have changed, before the check
    // below can reuse it.
    Current();
    if (!_frustum) _frustum.emplace(WorldToClip());
    return *_frustum;
}

Matrix4x4 Camera::Projection() const {
    const Kept& kept = Current();
    const Vector2 min = CenterAt(kept, nearPlane) - HalfSizeAt(kept, nearPlane);
    const Vector2 max = CenterAt(kept, nearPlane) + HalfSizeAt(kept, nearPlane);
    return orthographic ? Matrix4x4::Orthographic(min.x, max.x, min.y, max.y, nearPlane, farPlane)
                        : Matrix4x4::Frustum(min.x, max.x, min.y, max.y, nearPlane, farPlane);
}

bool Camera::SortsAlongForward() const {
    return transparencySortMode == TransparencySortMode::Default
               ? orthographic
               : transparencySortMode == TransparencySortMode::Orthographic;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Kept& kept = Current();
    const Vector3 local = kept.worldToCamera.MultiplyPoint3x4(point);
    const Vector2 half = HalfSizeAt(kept, local.z);
    // In perspective the picture shrinks to a point at depth 0, which would mean dividing by zero
    // below.
    if (half.y == 0.0f) return {};
    return Vector3(((local.XY() - CenterAt(kept, local.z)) / half + Vector2::One()) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Kept& kept = Current();
    const Vector3 local(CenterAt(kept, point.z) + (point.XY() * 2.0f - Vector2::One()) * HalfSizeAt(kept, point.z),
                        point.z);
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
    // Added at the end, so that `Main` prefers the camera enabled first among equal priorities.
    World::Get<Rendering>()._cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(World::Get<Rendering>()._cameras, Ref(this));
}

float Camera::FullHalfHeightAt(const Kept& kept, float depth) const {
    const float height = orthographic ? orthographicSize : kept.tanHalfFieldOfView * depth;
    return height * kept.widening;
}

Vector2 Camera::HalfSizeAt(float depth) const {
    return HalfSizeAt(Current(), depth);
}

Vector2 Camera::HalfSizeAt(const Kept& kept, float depth) const {
    return Vector2(kept.aspect, 1.0f) * (FullHalfHeightAt(kept, depth) / kept.wideZoom);
}

Vector2 Camera::CenterAt(float depth) const {
    return CenterAt(Current(), depth);
}

Vector2 Camera::CenterAt(const Kept& kept, float depth) const {
    // The anchor sits at the same place in the nearer picture as in the full one.
    const float anchor = 2 * wideAnchor - 1;
    // With a full half height of 10, anchor 1 and zoom 2, the centre rises by 5 while the half
    // height falls to 5, so the top edge stays at 10. Without zoom, or with the anchor at 0.5, the
    // centre stays on the axis.
    return {0, FullHalfHeightAt(kept, depth) * anchor * (1 - 1 / kept.wideZoom)};
}

}  // namespace Korvel
