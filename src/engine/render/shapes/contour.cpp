/*
 * Turns a list of corners into contour points that carry normals, mitres and a running length.
 * `Trace` measures the two edges at each corner, `AddCorner` emits one point, two points or an arc
 * from them, and `Measure` runs last because it needs the finished list. Normals lie to the right
 * of travel, so callers that need them outward call `MakeCounterClockwise` first.
 */
#include "engine/render/shapes/contour.h"

#include <algorithm>

namespace Korvel::Shapes {
namespace {

/// Corners that turn by fewer degrees are taken for part of a curve.
constexpr float CreaseAngle = 32;

Vector2 NormalOf(Vector2 direction) {
    return -Vector2::Perpendicular(direction);
}

/// An edge as one of its corners sees it.
struct Edge {
    Vector2 direction;
    float length = 0;
    float room = 0;  ///< How much of it the corner may round off.
};

// A rounded neighbour needs part of the edge too, so each corner then gets at most half and the
// two arcs can't overlap.
Edge EdgeBetween(const Corner& from, const Corner& to, bool sharedWithRounding) {
    const float length = Vector2::Distance(from.position, to.position);
    return {(to.position - from.position).Normalized(), length, sharedWithRounding ? length / 2 : length};
}

void AddCorner(Contour& contour, const Corner& corner, const Edge& in, const Edge& out, int steps) {
    const Vector2 normalIn = NormalOf(in.direction);
    const Vector2 normalOut = NormalOf(out.direction);
    // At a right angle the sum is √2 long and the divisor 1, which moves both edges by one unit.
    // The floor keeps the mitre finite where the path doubles back.
    const Vector2 mitre = (normalIn + normalOut) / std::max(1 + Vector2::Dot(normalIn, normalOut), 0.05f);
    const float turn = Vector2::SignedAngle(in.direction, out.direction);

    if (std::abs(turn) < CreaseAngle) {
        // The longer edge has more say, which keeps a wide flat face looking flat.
        contour.push_back({corner.position, (normalIn * in.length + normalOut * out.length).Normalized(), mitre});
    } else if (corner.radius <= 0) {
        contour.push_back({corner.position, normalIn, mitre});
        contour.push_back({corner.position, normalOut, mitre});
    } else {
        // An arc touches its edges radius * tan(turn / 2) from the corner. At 90 degrees that is
        // the radius itself, so a room of 0.5 caps the radius at 0.5.
        const float edgePerRadius = std::tan(std::min(std::abs(turn), 179.0f) / 2 * Math::Deg2Rad);
        const float radius = std::min(corner.radius, std::min(in.room, out.room) / edgePerRadius);
        const float bulge = radius * Math::Sign(turn);
        const Vector2 centre = corner.position - in.direction * (radius * edgePerRadius) - normalIn * bulge;
        const int count = std::max(1, Math::RoundToInt(std::abs(turn) / 90 * steps));
        for (int i = 0; i <= count; ++i) {
            const Vector2 turned = OnCircle(turn * i / count);
            const Vector2 normal = normalIn * turned.x + in.direction * turned.y;
            // Insetting shrinks the arc of a left turn to its centre, after which the mitre takes
            // over. The arc of a right turn grows instead, so it stays on its normals at any
            // distance.
            contour.push_back({centre + normal * bulge, normal, mitre, turn > 0 ? radius : Math::Infinity});
        }
    }
}

void Measure(Contour& contour) {
    for (std::size_t i = 1; i < contour.size(); ++i) {
        contour[i].along = contour[i - 1].along + Vector2::Distance(contour[i - 1].position, contour[i].position);
    }
    // The floor avoids a division by zero when all points coincide.
    const float length = std::max(contour.back().along, 1e-6f);
    for (ContourPoint& point : contour) point.along /= length;
}

}  // namespace

Vector2 ContourPoint::Inset(float distance) const {
    const float straightIn = std::min(distance, radius);
    return position - normal * straightIn - mitre * (distance - straightIn);
}

Contour Trace(std::span<const Corner> corners, bool closed, int steps) {
    const std::size_t count = corners.size();
    const auto isEnd = [&](std::size_t i) { return !closed && (i == 0 || i == count - 1); };
    const auto isRounded = [&](std::size_t i) { return !isEnd(i) && corners[i].radius > 0; };

    Contour contour;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t previous = (i + count - 1) % count;
        const std::size_t next = (i + 1) % count;
        Edge in = EdgeBetween(corners[previous], corners[i], isRounded(previous));
        Edge out = EdgeBetween(corners[i], corners[next], isRounded(next));
        // An open end has one real edge, as the other wraps round to the far end. Using it twice
        // makes the turn 0, which yields a single point.
        if (isEnd(i)) in = out = i == 0 ? out : in;
        AddCorner(contour, corners[i], in, out, steps);
    }
    if (closed) contour.push_back(contour.front());
    Measure(contour);
    return contour;
}

void MakeCounterClockwise(std::vector<Corner>& corners) {
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The sum is twice the signed area, and only its sign matters here.
        area += Vector2::Cross(corners[i].position, corners[(i + 1) % corners.size()].position);
    }
    if (area < 0) std::ranges::reverse(corners);
}

Vector2 OnCircle(float degrees) {
    return {std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
}

}  // namespace Korvel::Shapes
