/*
 * Takes quads in an object's own space, moves and tints them by the current state, cuts them at
 * the clip planes and hands them to the draw list. Clips are stored after the matrix has been
 * applied, in the same space as the moved vertices, so later changes to the matrix don't move
 * them. The cutting relies on convex shapes whose corners follow one another around the edge.
 */
#include "engine/ui/graphics/painter.h"

namespace Korvel::UI {
namespace {

using Polygon = std::vector<DrawVertex>;

DrawVertex Blend(const DrawVertex& from, const DrawVertex& to, float t) {
    return {Vector3::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t),
            Color32::Lerp(from.color, to.color, t)};
}

// Walks the edges once, keeping corners on or inside the plane and adding a new one wherever an
// edge crosses it. The order around the edge is preserved, so the result can be cut again by the
// next plane.
Polygon KeepInside(const Polygon& polygon, const Plane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = plane.SignedDistance(from.position);
        const float toDepth = plane.SignedDistance(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        // The depths lie on different sides of zero, so the divisor can't be zero. Depths of 3 and
        // -1 give 3 / 4 = 0.75 of the way along the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Blend(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

Painter::Painter(DrawList& list, SortKey sort, float pixelSize, bool depthTest)
    : _list(list), _sort(sort), _pixelSize(pixelSize), _depthTest(depthTest) {}

void Painter::Clip(Vector2 point, Vector2 inward) {
    const Vector3 along = _state.matrix.MultiplyVector(Vector3(Vector2::Perpendicular(inward))).Normalized();
    const Vector3 across = _state.matrix.MultiplyVector(Vector3(inward)).Normalized();
    // Removing the part along the edge makes the plane contain that edge even when the matrix
    // skews, where the moved `inward` is no longer at right angles to it.
    _clips.emplace_back(Vector3::ProjectOnPlane(across, along), _state.matrix.MultiplyPoint3x4(Vector3(point)));
}

void Painter::Clip(const Rect& area) {
    Clip(area.Min(), Vector2::Right());
    Clip(area.Min(), Vector2::Up());
    Clip(area.Max(), Vector2::Left());
    Clip(area.Max(), Vector2::Down());
}

bool Painter::IsClippedAway(const Rect& area) const {
    static constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // All four corners must lie outside the same plane. An area that several planes remove
    // together is reported as not clipped away, and `AddClipped` then cuts it to nothing.
    return std::ranges::any_of(_clips, [&](const Plane& clip) {
        return std::ranges::all_of(Corners, [&](Vector2 corner) {
            return clip.SignedDistance(_state.matrix.MultiplyPoint3x4(Vector3(area.PointAt(corner)))) < 0;
        });
    });
}

// The size of a pixel in the current space: if the matrix doubles lengths, a pixel covers half as
// many units. A matrix that flattens the vertical axis gives 0 instead of a division by zero.
float Painter::PixelSize() const {
    const float scale = _state.matrix.MultiplyVector(Vector3::Up()).Magnitude();
    return scale > 0 ? _pixelSize / scale : 0;
}

void Painter::Quads(TriangleStyle style, std::span<const DrawVertex> vertices) {
    _quads.clear();
    // Vertices come in fours; a remainder of fewer than four is dropped.
    for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
        std::array<DrawVertex, 4> quad;
        std::ranges::transform(vertices.first(4), quad.begin(), [this](const DrawVertex& vertex) {
            return DrawVertex{_state.matrix.MultiplyPoint3x4(vertex.position), vertex.uv, Shade(vertex.color)};
        });
        AddClipped(quad);
    }
    // The painter's own setting replaces whatever the caller put in the style.
    style.depthTest = _depthTest;
    _list.AddQuads(style, _quads, {}, _sort);
}

Color32 Painter::Shade(Color color) const {
    // Grey is taken before the tint, so a coloured tint still shows on a grey picture.
    if (_state.grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Color32(color * _state.tint);
}

void Painter::AddClipped(std::span<const DrawVertex> quad) {
    const auto cuts = [&](const Plane& clip) {
        return std::ranges::any_of(quad,
                                   [&](const DrawVertex& each) { return clip.SignedDistance(each.position) < 0; });
    };
    // A quad that no plane touches is copied unchanged and skips the cutting.
    if (std::ranges::none_of(_clips, cuts)) {
        _quads.insert(_quads.end(), quad.begin(), quad.end());
        return;
    }
    Polygon polygon(quad.begin(), quad.end());
    for (const Plane& clip : _clips) polygon = KeepInside(polygon, clip);
    // Splits the convex polygon into quads around its first corner. Six corners give 0-1-2-3 and
    // 0-3-4-5; with five, the second quad is 0-3-4-4, whose repeated corner makes it a triangle.
    // Fewer than three corners add nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const DrawVertex& last = polygon[std::min(i + 2, polygon.size() - 1)];
        _quads.insert(_quads.end(), {polygon[0], polygon[i], polygon[i + 1], last});
    }
}

void AppendQuad(std::vector<DrawVertex>& vertices, const Rect& area, const Rect& uv, Color32 bottom, Color32 top) {
    // The corners go around the edge, as the clipping needs; a zigzag order would make it cut
    // along the diagonals.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back({Vector3(area.PointAt(corner)), uv.PointAt(corner), corner.y > 0 ? top : bottom});
    }
}

}  // namespace Korvel::UI
