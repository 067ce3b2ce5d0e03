/*
 * Turns contours and spines into surfaces by laying out a grid of vertices and closing its ends.
 * `Lathe` places the profile on spokes round the y axis, `Extrude` stacks the layers from
 * `LayersOf`, and `Tube` draws the circles from `RingsAlong` and `AddRoundEnds`. Each hands
 * `AddGrid` a callback that computes position, normal and uv for a column and row. The flat caps
 * of `Lathe` and `Extrude` are added afterwards with vertices of their own, so their normals don't
 * blend with the wall's.
 */
#include "engine/render/shapes/sweeps.h"

#include <algorithm>

namespace Korvel::Shapes {
namespace {

using Vertex = Surface::Vertex;

std::vector<Vector2> InsetOutline(const Contour& contour, float distance) {
    std::vector<Vector2> outline;
    for (const ContourPoint& point : contour) outline.push_back(point.Inset(distance));
    return outline;
}

/// Where `point` lies in `frame`, from 0 to 1 on each axis.
Vector2 FractionOf(const Rect& frame, Vector2 point) {
    // The floor avoids dividing by zero when the frame has no width or height.
    return (point - frame.Min()) / Vector2::Max(frame.Size(), {1e-6f, 1e-6f});
}

Rect FrameOf(const Contour& contour) {
    // Needs at least one point in the contour.
    Vector2 min = contour.front().position;
    Vector2 max = min;
    for (const ContourPoint& point : contour) {
        min = Vector2::Min(min, point.position);
        max = Vector2::Max(max, point.position);
    }
    return Rect::FromMinMax(min, max);
}

/// One copy of an extruded outline.
struct Layer {
    float z = 0;
    Vector2 facing{1, 0};  ///< How much the normals point outward, and how much along z.
};

std::vector<Layer> LayersOf(const ExtrudeOptions& options, float bevel) {
    const float wallEnd = options.depth / 2 - bevel;
    // Without a bevel both bevel loops are skipped, so `addBevel` never divides by zero steps.
    const int steps = bevel > 0 ? options.steps : 0;
    std::vector<Layer> layers;
    const auto addBevel = [&](float side, int step) {
        const Vector2 facing = OnCircle(side * 90 * step / steps);
        layers.push_back({side * wallEnd + facing.y * bevel, facing});
    };

    // Layers must come in order of rising z, as neighbouring rows get joined. Depth 1, bevel 0.1,
    // 2 steps and 1 slice give z of about -0.5, -0.471, -0.4, 0.4, 0.471 and 0.5. Step 0 is left
    // out because the wall's own end stands there.
    for (int step = steps; step > 0; --step) addBevel(-1, step);
    // Divides by `slices`, which therefore has to be at least 1.
    for (int i = 0; i <= options.slices; ++i) layers.push_back({wallEnd * (2.0f * i / options.slices - 1)});
    for (int step = 1; step <= steps; ++step) addBevel(1, step);
    return layers;
}

/// One circle of a tube.
struct Ring {
    SpinePoint spine;
    Vector3 side;  ///< Where the circle starts.
    /// Degrees by which the surface faces forward here. The circle sits that far up the sphere round the spine point,
    /// which lets a tapering tube run into its rounded ends without a crease.
    float latitude = 0;
};

std::vector<Ring> RingsAlong(std::span<const SpinePoint> spine) {
    std::vector<Ring> rings;
    Vector3 side = Vector3::AnyPerpendicular(spine.front().tangent);
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // At either end the point stands in for its missing neighbour, so the slope is measured
        // over one segment instead of two.
        const SpinePoint& before = spine[i == 0 ? 0 : i - 1];
        const SpinePoint& after = spine[std::min(i + 1, spine.size() - 1)];
        const float run = std::max(Vector3::Distance(before.position, after.position), 1e-6f);
        // The sine of the wall's slope: a radius that falls from 1 to 0.5 over a run of 1 gives
        // 0.5, or 30 degrees. The clamp keeps `asin` in its domain and the angle below about 64
        // degrees.
        const float narrowing = Math::Clamp((before.radius - after.radius) / run, -0.9f, 0.9f);
        // Turning the previous side by just the bend between two tangents keeps it perpendicular
        // to the spine without adding twist. At the first point both tangents are the same.
        side = Quaternion::FromToRotation(before.tangent, spine[i].tangent) * side;
        rings.push_back({spine[i], side, std::asin(narrowing) * Math::Rad2Deg});
    }
    return rings;
}

void AddRoundEnds(std::vector<Ring>& rings, int steps) {
    // Copies, because the insertions below move the vector's elements.
    const Ring first = rings.front();
    const Ring last = rings.back();
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        // Each step goes in front of the one before, so the poles end up outermost. Two steps on a
        // straight tube give latitudes -90, -45, 0 at the start and 0, 45, 90 at the end.
        rings.insert(rings.begin(), {first.spine, first.side, Math::Lerp(first.latitude, -90, share)});
        rings.push_back({last.spine, last.side, Math::Lerp(last.latitude, 90, share)});
    }
}

}  // namespace

Surface Lathe(const Contour& profile, const LatheOptions& options) {
    // Keeps the facets about as wide as on a whole turn: 16 sides over 90 degrees become 4.
    const int sides = std::max(1, Math::CeilToInt(options.sides * options.arc / 360));
    std::vector<Vector3> spokes;
    // One spoke more than there are sides. On a full turn the first and last coincide, but carry u
    // of 0 and 1 so that the texture can close.
    for (int i = 0; i <= sides; ++i) {
        const Vector2 spoke = OnCircle(90 + options.arc * (static_cast<float>(i) / sides - 0.5f));
        spokes.emplace_back(spoke.x, 0, spoke.y);
    }
    const auto spin = [](Vector2 point, Vector3 spoke) { return spoke * point.x + Vector3::Up() * point.y; };

    Surface surface;
    surface.AddGrid(sides + 1, static_cast<int>(profile.size()), [&](int side, int row) {
        const ContourPoint& point = profile[row];
        const Vector2 uv(static_cast<float>(side) / sides, point.along);
        return Vertex{spin(point.position, spokes[side]), spin(point.normal, spokes[side]), uv};
    });
    if (options.arc >= 360 || !options.caps) return surface;

    const Rect frame = FrameOf(profile);
    // The opposite axes make both cuts face away from the solid. For half a turn the spokes are +x
    // and -x, and both cross products give -z.
    for (const auto& [spoke, axis] : {std::pair(spokes.front(), Vector3::Up()), {spokes.back(), Vector3::Down()}}) {
        surface.AddFace(InsetOutline(profile, 0), [&](Vector2 point) {
            return Vertex{spin(point, spoke), Vector3::Cross(axis, spoke), FractionOf(frame, point)};
        });
    }
    return surface;
}

Surface Extrude(const Contour& outline, const ExtrudeOptions& options) {
    // More than half the depth would make the two bevels overlap.
    const float bevel = options.caps ? std::min(options.bevel, options.depth / 2) : 0;
    const std::vector<Layer> layers = LayersOf(options, bevel);

    Surface surface;
    surface.AddGrid(static_cast<int>(outline.size()), static_cast<int>(layers.size()), [&](int column, int row) {
        const ContourPoint& point = outline[column];
        const auto [z, facing] = layers[row];
        // The inset is 0 at the wall and the whole bevel at the outermost layer, where it meets
        // the cap's outline.
        return Vertex{Vector3(point.Inset(bevel * (1 - facing.x)), z),
                      Vector3(point.normal * facing.x, facing.y),
                      {1 - point.along, Math::InverseLerp(-options.depth, options.depth, 2 * z)}};
    });
    if (!options.caps) return surface;

    // The frame comes from the outline before the inset, so a bevel crops the cap's texture and
    // doesn't squeeze it.
    const Rect frame = FrameOf(outline);
    for (const float side : {-1.0f, 1.0f}) {
        surface.AddFace(InsetOutline(outline, bevel), [&](Vector2 point) {
            return Vertex{Vector3(point, side * options.depth / 2), {0, 0, side}, FractionOf(frame, point)};
        });
    }
    return surface;
}

Surface Tube(std::span<const SpinePoint> spine, const TubeOptions& options) {
    std::vector<Ring> rings = RingsAlong(spine);
    AddRoundEnds(rings, options.capSteps);

    Surface surface;
    const int rows = static_cast<int>(rings.size());
    surface.AddGrid(options.sides + 1, rows, [&](int column, int row) {
        const auto& [point, side, latitude] = rings[row];
        const Vector2 uv(static_cast<float>(column) / options.sides, static_cast<float>(row) / (rows - 1));
        const Vector2 around = OnCircle(360 * uv.x);
        const Vector2 facing = OnCircle(latitude);
        // `side` and its cross product with the tangent span the plane of the circle.
        const Vector3 outward = side * around.x + Vector3::Cross(side, point.tangent) * around.y;
        const Vector3 normal = outward * facing.x + point.tangent * facing.y;
        // At latitude 30 and radius 1 the vertex sits 0.5 ahead of the spine point and 0.87 out
        // from it. At 90 degrees the circle shrinks to a pole.
        return Vertex{point.position + normal * point.radius, normal, uv};
    });
    return surface;
}

}  // namespace Korvel::Shapes
