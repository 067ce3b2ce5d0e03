#include "engine/render/render_view.h"

namespace Korvel {
namespace {

/// How far from its caster a shadow is still looked for, in world units.
constexpr float LongestShadow = 15.0f;

struct Sphere {
    Vector3 center;
    float radius = 0;
};

/// A sphere round the first `distance` units of the view. Its size doesn't depend on where the camera looks.
Sphere EncloseView(const RenderView& view, float distance) {
    const Matrix4x4 clipToWorld = view.worldToClip.Inverse();
    const Vector3 nearCorner = clipToWorld.MultiplyPoint({1, 1, -1});
    const Vector3 edge = (clipToWorld.MultiplyPoint({1, 1, 1}) - nearCorner).Normalized();
    const Vector3 farCorner = nearCorner + edge * distance;

    const Vector3 center = view.eye + view.forward * (distance * 0.5f);
    const float radius = std::max(Vector3::Distance(center, nearCorner), Vector3::Distance(center, farCorner));
    return {center, std::ceil(radius + 0.01f)};
}

}  // namespace

void RenderView::FitShadows() {
    shadows.reset();
    if (sun.shadowStrength <= 0.0f || atmosphere.shadowDistance <= 0.0f) return;

    const auto [center, radius] = EncloseView(*this, atmosphere.shadowDistance);
    const float texelSize = 2.0f * radius / ShadowVolume::Resolution;
    const Matrix4x4 worldToSun = Matrix4x4::Rotate(Quaternion::LookRotation(sun.direction)).Transposed();

    // Moving the box by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Vector3 exact = worldToSun.MultiplyVector(center);
    const float x = std::round(exact.x / texelSize) * texelSize;
    const float y = std::round(exact.y / texelSize) * texelSize;
    const Matrix4x4 toClip = Matrix4x4::Orthographic(x - radius, x + radius, y - radius, y + radius,
                                                     exact.z - radius - LongestShadow, exact.z + radius) *
                             worldToSun;
    shadows = ShadowVolume{toClip, Frustum(toClip), texelSize};
}

bool RenderView::MayShowShadowOf(const Bounds& bounds) const {
    return shadows &&
           Vector3::Distance(bounds.ClosestPoint(eye), eye) < atmosphere.shadowDistance + LongestShadow / 3 &&
           shadows->frustum.Touches(bounds) && frustum.Touches(bounds, sun.direction * LongestShadow);
}

}  // namespace Korvel
