/*
 * Builds the surface of each kind of primitive about the origin. `Build` checks the settings
 * first, because the builders divide and loop by them, and then picks a builder. Most builders
 * reduce their kind to corners that `Trace` turns into a contour, which is then spun round the
 * axis or extruded. Rings and tubes are swept along a spine, while flat kinds are plain grids.
 * `detail` scales the default divisions, and explicit counts such as `sides` replace them.
 */
#include "engine/render/shapes/primitive.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/shapes/sweeps.h"

namespace Korvel::Shapes {
namespace {

using Kind = Primitive::Kind;

constexpr int MaxDivisions = 256;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::invalid_argument(problem);
}

void RequireCount(const char* name, int count, int min) {
    if (count >= min && count <= MaxDivisions) return;
    throw std::invalid_argument(fmt::format("\"{}\" must be from {} to {}", name, min, MaxDivisions));
}

void Check(const Primitive& shape) {
    Require(shape.detail > 0 && shape.detail <= 8, "\"detail\" must be above 0 and at most 8");
    Require(shape.arc > 0 && shape.arc <= 360, "\"arc\" must be above 0 and at most 360");
    Require(std::min({shape.size.x, shape.size.y, shape.size.z, shape.depth}) > 0, "sizes must be above 0");
    // An absent count passes as 3, since `Sides` then derives it from the detail.
    RequireCount("sides", shape.sides.value_or(3), 3);
    RequireCount("points", shape.points, 2);
    RequireCount("slices", shape.slices, 1);
    RequireCount("columns", shape.columns, 1);
}

/// `standard` divisions at a detail of 1.
int Divisions(const Primitive& shape, float standard, int min = 1) {
    return std::max(min, Math::RoundToInt(standard * shape.detail));
}

int RoundingSteps(const Primitive& shape) {
    return Divisions(shape, 2);
}

/// Even unless asked for, so that a round shape is symmetrical.
int Sides(const Primitive& shape, int standard = 16) {
    // Half the count is rounded and then doubled: at a detail of 0.6, 8 * 0.6 rounds to 5 and
    // gives 10 sides.
    return shape.sides.value_or(2 * Divisions(shape, standard / 2.0f, 2));
}

std::vector<Corner> CornersOf(const Primitive& shape, float radius) {
    std::vector<Corner> corners;
    corners.reserve(shape.path.size());
    for (const auto& [position, own] : shape.path) corners.push_back({position.XY(), own.value_or(radius)});
    return corners;
}

Surface Spin(const Primitive& shape, const std::vector<Corner>& profile, int steps, bool closed = false) {
    return Lathe(Trace(profile, closed, steps), {Sides(shape), shape.arc, shape.caps});
}

/// Joins the ends of a profile to the axis.
std::vector<Corner> Capped(std::vector<Corner> profile) {
    // The old end becomes an inner corner, which matters because `Trace` never rounds the ends of
    // an open contour. An end already on the axis is left as it is.
    if (const Vector2 end = profile.back().position; end.x > 0) profile.push_back({{0, end.y}});
    if (const Vector2 end = profile.front().position; end.x > 0) profile.insert(profile.begin(), Corner{{0, end.y}});
    return profile;
}

/// A cylinder that is rounded as far as it goes, at the top or at both ends.
Surface Ball(const Primitive& shape, Vector2 size, float bottomRound) {
    const Vector2 half = size / 2;
    // The top corner asks for the full half width, and `Trace` cuts that to the room on the wall.
    // A capsule of 1 by 2 gets true half spheres, while one of 1 by 0.6 gets a radius of 0.3 and
    // flat ends.
    const std::vector<Corner> wall{{{half.x, -half.y}, bottomRound}, {half, half.x}};
    // A quarter turn gets about a quarter of the sides, so 16 sides give 4 steps.
    return Spin(shape, Capped(wall), std::max(2, (Sides(shape) + 2) / 4));
}

Surface Scaled(Surface surface, Vector3 scale) {
    surface.Transform(Matrix4x4::Scale(scale));
    return surface;
}

Surface Sphere(const Primitive& shape) {
    const int rings = std::max(3, Sides(shape) / 2);
    Contour meridian;
    for (int i = 0; i <= rings; ++i) {
        const float along = static_cast<float>(i) / rings;
        // The angle runs from -90 at the bottom pole to 90 at the top, so the normals point
        // outward as they do in a traced contour.
        const Vector2 normal = OnCircle(180 * along - 90);
        meridian.push_back({.position = normal / 2, .normal = normal, .along = along});
    }
    return Scaled(Lathe(meridian, {Sides(shape), shape.arc, shape.caps}), shape.size);
}

Surface Dome(const Primitive& shape) {
    // With a sharp bottom, the wall's whole height of 0.5 is free for the top radius of 0.5,
    // giving a half sphere. It is 0.5 high, hence the doubled y.
    return Scaled(Ball(shape, {1, 0.5f}, 0), {shape.size.x, shape.size.y * 2, shape.size.z});
}

Surface Frustum(const Primitive& shape, float topDiameter) {
    const Vector2 half = shape.size.XY() / 2;
    std::vector<Corner> wall{{{half.x, -half.y}, shape.round}, {{topDiameter / 2, half.y}, shape.round}};
    if (topDiameter <= 0 && shape.round > 0) {
        // A flat just wide enough to be rounded away makes a blunt tip.
        wall.back().position.x = std::min(shape.round * 0.75f, half.x / 2);
    }
    return Spin(shape, shape.caps ? Capped(wall) : wall, RoundingSteps(shape));
}

Surface LathedProfile(const Primitive& shape) {
    const bool closed = shape.closed.value_or(false);
    Require(shape.path.size() >= (closed ? 3 : 2), "the profile has too few points");
    std::vector<Corner> profile = CornersOf(shape, shape.round);
    if (!closed && shape.caps) profile = Capped(profile);
    // This must follow `Capped`, whose added ends count towards the area. An open profile without
    // caps encloses nothing, so the order of its points decides which way it faces.
    if (closed || shape.caps) MakeCounterClockwise(profile);
    return Spin(shape, profile, RoundingSteps(shape), closed);
}

Surface Prism(const Primitive& shape, std::vector<Corner> outline, float depth) {
    const bool closed = shape.closed.value_or(true);
    Require(outline.size() >= (closed ? 3 : 2), "the outline has too few points");
    if (closed) {
        MakeCounterClockwise(outline);
    } else {
        std::ranges::reverse(outline);  // Drawn from left to right, it faces up.
    }
    const int steps = RoundingSteps(shape);
    return Extrude(Trace(outline, closed, steps), {depth, shape.round, steps, shape.slices, shape.caps && closed});
}

Surface Box(Primitive shape) {
    const auto [x, y, z] = shape.size / 2;
    // Rounding can't exceed half of any side it cuts into: with a size of (1, 1, 0.2) and caps, a
    // round of 0.3 becomes 0.1. The corner radius falls back to this reduced value.
    shape.round = std::min({shape.round, x, y, shape.caps ? z : Math::Infinity});
    const float radius = shape.corner.value_or(shape.round);
    const std::vector<Corner> outline{{{-x, -y}, radius}, {{x, -y}, radius}, {{x, y}, radius}, {{-x, y}, radius}};
    Surface box = Prism(shape, outline, shape.size.z);
    box.MapUvsOnBox();
    return box;
}

Surface Star(const Primitive& shape) {
    const float radius = shape.corner.value_or(shape.round);
    std::vector<Corner> outline;
    for (int i = 0; i < shape.points; ++i) {
        // Tips and notches alternate, starting with a tip straight up. `size.x` is the diameter
        // across the tips and `size.y` the one across the notches; with 5 points, the first notch
        // is at 126 degrees.
        outline.push_back({OnCircle(90 + 360.0f * i / shape.points) * (shape.size.x / 2), radius});
        outline.push_back({OnCircle(90 + 360 * (i + 0.5f) / shape.points) * (shape.size.y / 2), radius});
    }
    return Prism(shape, outline, shape.depth);
}

Surface Torus(const Primitive& shape) {
    const float radius = shape.size.y / 2;
    // The count shrinks with the arc, so segments keep their length: 20 for a full ring are 5 for
    // 90 degrees.
    const int count = std::max(1, Math::CeilToInt(Sides(shape, 20) * shape.arc / 360));
    std::vector<SpinePoint> spine;
    for (int i = 0; i <= count; ++i) {
        const Vector2 spoke = OnCircle(90 + shape.arc * (static_cast<float>(i) / count - 0.5f));
        // The spine lies one tube radius inside the outer edge, so `size.x` is the full outer
        // diameter.
        spine.push_back({Vector3(spoke.x, 0, spoke.y) * (shape.size.x / 2 - radius), {-spoke.y, 0, spoke.x}, radius});
    }
    // A full ring meets itself and has no ends to cap.
    return Tube(spine, {2 * Divisions(shape, 4, 2), shape.caps && shape.arc < 360 ? RoundingSteps(shape) : 0});
}

// A tube is drawn through knots, whose w is the tube's radius.

void AddToSpine(std::vector<SpinePoint>& spine, Vector4 knot, Vector4 heading) {
    spine.push_back({knot.XYZ(), heading.XYZ().Normalized(), knot.w});
}

/// A Catmull-Rom spline.
std::vector<SpinePoint> FlowThrough(const std::vector<Vector4>& knots, int steps) {
    const auto slopeAt = [&](std::size_t i) {
        // The ends have one neighbour, so their slope is that of the single span; inner knots use
        // half the way between their neighbours. Two knots or more are needed, or the divisor is
        // 0.
        const std::size_t before = i == 0 ? 0 : i - 1;
        const std::size_t after = std::min(i + 1, knots.size() - 1);
        return (knots[after] - knots[before]) / static_cast<float>(after - before);
    };
    std::vector<SpinePoint> spine;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vector4 span = knots[i + 1] - knots[i];
        const Vector4 linear = slopeAt(i);
        // These coefficients make the curve reach the next knot at t = 1 with that knot's slope,
        // so spans join smoothly. The radius in w is interpolated along with the position.
        const Vector4 square = span * 3 - linear * 2 - slopeAt(i + 1);
        const Vector4 cubic = span - linear - square;
        // Later spans skip step 0, which the span before has already added as its last point.
        for (int step = i == 0 ? 0 : 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            AddToSpine(spine, knots[i] + (linear + (square + cubic * t) * t) * t,
                       linear + (square * 2 + cubic * (3 * t)) * t);
        }
    }
    return spine;
}

/// Straight runs, with a bend that starts `reach` before each inner knot.
std::vector<SpinePoint> BendAt(const std::vector<Vector4>& knots, float reach, int steps) {
    std::vector<SpinePoint> spine;
    AddToSpine(spine, knots[0], knots[1] - knots[0]);
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
        const auto towards = [&](Vector4 other) {
            // A bend takes at most half of an edge, so neighbouring bends can meet but not cross:
            // a reach of 0.3 becomes 0.2 on an edge 0.4 long.
            return Vector4::Lerp(knots[i], other, std::min(reach / (other - knots[i]).XYZ().Magnitude(), 0.5f));
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vector4 from = Vector4::Lerp(towards(knots[i - 1]), knots[i], t);
            const Vector4 to = Vector4::Lerp(knots[i], towards(knots[i + 1]), t);
            // Interpolating between two moving points traces a quadratic curve whose control point
            // is the knot. The tube cuts the corner there, and `to - from` is its direction.
            AddToSpine(spine, Vector4::Lerp(from, to, t), to - from);
        }
    }
    AddToSpine(spine, knots.back(), knots.back() - knots[knots.size() - 2]);
    return spine;
}

Surface TubeThroughPoints(const Primitive& shape) {
    Require(shape.path.size() >= 2, "a tube needs two points or more");
    std::vector<Vector4> knots;
    knots.reserve(shape.path.size());
    for (const auto& [position, own] : shape.path) knots.emplace_back(position, own.value_or(shape.thickness) / 2);

    const int steps = knots.size() > 2 ? Divisions(shape, 4) : shape.slices;
    const int sides = Sides(shape, 10);
    return Tube(shape.round > 0 ? BendAt(knots, shape.round, steps) : FlowThrough(knots, steps),
                {sides, shape.caps ? std::max(1, (sides + 2) / 4) : 0});
}

/// `up` is where the texture's v runs; u runs along x.
Surface Sheet(const Primitive& shape, Vector3 up) {
    Surface surface;
    surface.AddGrid(shape.columns + 1, shape.slices + 1, [&](int column, int row) {
        const Vector2 uv(static_cast<float>(column) / shape.columns, static_cast<float>(row) / shape.slices);
        const Vector2 point = (uv - Vector2(0.5f, 0.5f)) * shape.size.XY();
        // The normal comes from the order of the cross product: (0, 1, 0) with (1, 0, 0) gives (0,
        // 0, -1), so a quad faces down the z axis.
        return Surface::Vertex{Vector3::Right() * point.x + up * point.y, Vector3::Cross(up, Vector3::Right()), uv};
    });
    return surface;
}

}  // namespace

Surface Primitive::Build() const {
    Check(*this);
    switch (kind) {
        case Kind::Box: return Box(*this);
        case Kind::Sphere: return Sphere(*this);
        case Kind::Dome: return Dome(*this);
        case Kind::Capsule: return Ball(*this, size.XY(), size.x / 2);
        case Kind::Cylinder: return Frustum(*this, top.value_or(size.x));
        case Kind::Cone: return Frustum(*this, top.value_or(0));
        case Kind::Torus: return Torus(*this);
        case Kind::Lathe: return LathedProfile(*this);
        case Kind::Extrude: return Prism(*this, CornersOf(*this, corner.value_or(round)), depth);
        case Kind::Star: return Star(*this);
        case Kind::Tube: return TubeThroughPoints(*this);
        case Kind::Plane: return Sheet(*this, Vector3::Forward());
        case Kind::Quad: return Sheet(*this, Vector3::Up());
    }
    throw std::invalid_argument("unknown kind of primitive");
}

}  // namespace Korvel::Shapes
