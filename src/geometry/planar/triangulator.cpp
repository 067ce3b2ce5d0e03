/*
 * Turns an outline into triangle indices, either by ear clipping or by cutting it at reflex
 * corners and fanning the convex pieces. The cutting run works directly on the owner's lists:
 * `_points` grows at its end, so outline indices stay valid, and `_linkedList` grows with it, one
 * link for each point. Recursion passes a piece along as one point on a loop of links, which has
 * to be whole whenever a piece is entered.
 */
#include "geometry/planar/triangulator.h"

#include <cmath>
#include <numeric>

#include "engine/core/world.h"
#include "geometry/planar/geometry_utils.h"

namespace Korvel {

Triangulator& Triangulator::Instance() {
    return World::Get<Triangulator>();
}

const std::vector<int>& Triangulator::Triangulate(Mode mode) {
    TriangulateDirect(mode);
    // The indices may refer to added points; those stay readable through `_extraPoints`, which was
    // copied before this.
    _points.clear();
    return _indices;
}

const std::vector<int>& Triangulator::Triangulate(std::span<const Vector2> values) {
    _points.assign(values.begin(), values.end());
    return Triangulate(Mode::Simple);
}

const std::vector<int>& Triangulator::TriangulateDirect(Mode mode) {
    // Cleared before the size check, so that too small an outline yields empty results and not
    // those of the previous polygon.
    _indices.clear();
    _extraPoints.clear();
    _extraEdges.clear();
    if (_points.size() < 3) return _indices;

    if (mode == Mode::GenerateMidpoints || mode == Mode::GenerateConnectedMidpoints) {
        TriangulatorWithMidPoints(*this, mode == Mode::GenerateConnectedMidpoints).Triangulate();
    } else {
        _earClipper.Triangulate(_points, _indices);
    }
    return _indices;
}

float Triangulator::Area() const {
    return SignedArea(_points);
}

bool Triangulator::Snip(int u, int v, int w, int n, std::span<const int> corners) const {
    return EarClipper::IsEar(_points, corners.first(n), u, v, w);
}

void Triangulator::InitLinkListFromPoints() {
    _linkedList.resize(_points.size());
    // Four points get the links 1, 2, 3, 0.
    std::iota(_linkedList.begin(), _linkedList.end(), 1);
    if (!_linkedList.empty()) _linkedList.back() = 0;
}

using Splitter = Triangulator::TriangulatorWithMidPoints;

void Splitter::Triangulate() {
    const auto initialCount = std::ssize(_owner._points);
    _owner.InitLinkListFromPoints();
    TriangulateRecursive(0, 0);
    _owner._extraPoints.assign(_owner._points.begin() + initialCount, _owner._points.end());
}

void Splitter::TriangulateRecursive(int listHead, int depth) {
    if (depth >= MaxDepth) return;

    int previous = listHead;
    do {
        // Testing the point after `previous` leaves `listHead` itself for last, so the whole loop
        // is checked before it is fanned as convex.
        const int corner = Next(previous);
        const Vector2 toPrevious = At(previous) - At(corner);
        const Vector2 toNext = At(Next(corner)) - At(corner);
        if (IsConcav(toPrevious, toNext)) {
            // A straight corner that only rounding made reflex has next to no bisector.
            const Vector2 bisector = CalculateBisector(toPrevious, toNext);
            const int across = bisector.SqrMagnitude() >= 0.00001f ? FindPointAccross(corner, bisector) : -1;
            if (across >= 0) return Split(corner, across, depth + 1);
        }
        previous = corner;
    } while (previous != listHead);
    Fan(listHead);
}

Vector2 Splitter::CalculateBisector(Vector2 d1_2, Vector2 d3_2) {
    // Bringing the first way to the length of the second makes the sum halve the angle; the minus
    // turns it from the outside of a reflex corner to the inside. Ways (0, 2) and (1, 0) give
    // -((0, 1) + (1, 0)) = (-1, -1).
    return -(d1_2 * std::sqrt(d3_2.SqrMagnitude() / d1_2.SqrMagnitude()) + d3_2);
}

int Splitter::FindPointAccross(int corner, Vector2 bisector) {
    const Vector2 origin = At(corner);
    ExtraEdgeDetails nearest{.index = -1};
    Vector2 nearestHit;
    float nearestSquare = Math::Infinity;

    // The two edges that touch the corner are left out, since the ray would meet them at its own
    // origin. An edge parallel to the ray has an infinite or undefined rate, which fails the range
    // test below.
    for (int a = Next(corner), b = Next(a); b != corner; a = b, b = Next(b)) {
        const float rate = GeometryUtils::LineIntersectionRate(At(a), At(b), origin, origin + bisector);
        const Vector2 hit = At(a) + (At(b) - At(a)) * rate;
        const float square = (hit - origin).SqrMagnitude();
        if (rate >= 0 && rate <= 1 && Vector2::Dot(hit - origin, bisector) >= 0 && square < nearestSquare) {
            nearest = {static_cast<int>(_owner._points.size()), a, b, rate};
            nearestHit = hit;
            nearestSquare = square;
        }
    }
    if (nearest.index < 0) return -1;

    _owner._extraEdges.push_back(nearest);
    // The new point goes between `p1` and `p2` in the loop, at the index that `nearest` already
    // holds.
    Link(nearest.p1, AddPoint(nearestHit, nearest.p2));
    return nearest.index;
}

// Relinks the outline into the piece on one side of the cut, then into that on the other, and restores it.
void Splitter::Split(int corner, int across, int depth) {
    // Both links are read before the cut overwrites them, because they are what restores the
    // outline.
    const int afterCorner = Next(corner);
    const int afterAcross = Next(across);
    const int middle = _connectMidPoints ? AddPoint((At(across) + At(corner)) / 2, -1) : -1;
    const auto fillPiece = [&](int cutFrom, int cutTo, int afterCut) {
        Link(cutFrom, _connectMidPoints ? middle : cutTo);
        if (_connectMidPoints) Link(middle, cutTo);
        TriangulateRecursive(corner, depth);
        Link(cutFrom, afterCut);
    };
    fillPiece(across, corner, afterAcross);
    fillPiece(corner, across, afterCorner);
}

void Splitter::Fan(int listHead) {
    // The centre is named before it exists: `AddPoint` below puts it at this index. Nothing may
    // add a point in between. A lone square gets centre 4 and the triangles (4,1,2), (4,2,3),
    // (4,3,0) and (4,0,1).
    const int centre = static_cast<int>(_owner._points.size());
    Vector2 sum;
    int count = 0;
    int point = listHead;
    do {
        point = Next(point);
        _owner._indices.insert(_owner._indices.end(), {centre, point, Next(point)});
        sum += At(point);
        ++count;
    } while (point != listHead);
    AddPoint(sum / static_cast<float>(count), -1);
}

int Splitter::AddPoint(Vector2 position, int next) {
    _owner._points.push_back(position);
    _owner._linkedList.push_back(next);
    return static_cast<int>(_owner._points.size()) - 1;
}

std::vector<Vector2> Splitter::Outline(int start) const {
    std::vector<Vector2> outline{At(start)};
    for (int point = Next(start); point != start && point >= 0; point = Next(point)) outline.push_back(At(point));
    return outline;
}

float Splitter::CalculateArea(int start) const {
    return -SignedArea(Outline(start));
}

Vector2 Splitter::CalculateCenterOfMass(int start) const {
    const std::vector<Vector2> outline = Outline(start);
    return GeometryUtils::CalculateCenterOfMass(outline, 0, static_cast<int>(outline.size()));
}

}  // namespace Korvel
