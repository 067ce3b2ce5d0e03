#include "host/gl/shadow_area.h"

#include <array>
#include <cmath>

#include "engine/render/render_view.h"

namespace Korvel::Host::Gl {
namespace {

/// Beyond a point's own texel, sampling reads two texels of normal offset, the blur and the filter's neighbours.
constexpr float MarginTexels = 8;
constexpr Rect WholeMap{-1, -1, 2, 2};

/// The view's corners, near and as far as shadows reach along its forward: a point within their reach of the eye is
/// no deeper than that.
std::array<Vector3, 8> ShadowedCorners(const RenderView& view) {
    const Matrix4x4 clipToWorld = view.worldToClip.Inverse();
    const float reach = view.atmosphere.shadowDistance;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const Vector2 corner(i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? -1.0f : 1.0f);
        const Vector3 near = clipToWorld.MultiplyPoint(Vector3(corner, -1));
        const Vector3 far = clipToWorld.MultiplyPoint(Vector3(corner, 1));
        const float nearDepth = Vector3::Dot(near - view.eye, view.forward);
        const float farDepth = Vector3::Dot(far - view.eye, view.forward);
        corners[2 * i] = near;
        corners[2 * i + 1] = Vector3::Lerp(near, far, (reach - nearDepth) / (farDepth - nearDepth));
    }
    return corners;
}

/// What a box in the map's clip space covers of the map.
Rect Footprint(const Bounds& box) {
    return Rect::FromMinMax(box.Min().XY(), box.Max().XY());
}

Rect Widened(const Bounds& box) {
    const Vector2 margin = Vector2::One() * (MarginTexels * 2 / ShadowVolume::Resolution);
    const Rect area = Rect::FromMinMax(box.Min().XY() - margin, box.Max().XY() + margin);
    const bool usable = std::isfinite(area.width) && std::isfinite(area.height);
    return usable ? area.Intersection(WholeMap) : WholeMap;
}

}  // namespace

ShadowArea::ShadowArea(const RenderView& view) : _worldToShadow(view.shadows->worldToClip) {
    const auto inMap = [this](Vector3 corner) { return _worldToShadow.MultiplyPoint(corner); };
    _area = Widened(Bounds::Around(ShadowedCorners(view), inMap));
}

bool ShadowArea::Overlaps(const Bounds& bounds) const {
    // The map's projection is orthographic, so a box stays a box in its clip space.
    return Footprint(bounds.Transformed(_worldToShadow)).Overlaps(_area);
}

RectInt ShadowArea::Texels() const {
    const auto toTexels = [](Vector2 clip) { return (clip + Vector2::One()) * (ShadowVolume::Resolution / 2.0f); };
    const Vector2Int min = Vector2Int::FloorToInt(toTexels(_area.Min()));
    const Vector2Int max = Vector2Int::CeilToInt(toTexels(_area.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Korvel::Host::Gl
