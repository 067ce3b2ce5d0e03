/*
 * Reads outlines and their corners from fields, copies them out as plain positions, and tells
 * which way an outline runs and whether it holds a point. Both tests treat the corners as a closed
 * loop, with a modulo joining the last corner to the first, whatever `openShape` says. They read
 * the polygon without changing it, so they can be called in any order.
 */
#include "geometry/planar/polygon.h"

#include "engine/core/fields/text_node.h"

namespace Korvel::Core::Components {

void Corner::Describe(Fields<Corner>& fields) {
    // Hand-written outlines give a corner as its position alone.
    fields.Add("position", &Corner::position).ReadWith([](Corner& corner, const TextNode& text) {
        text.IsObject() ? text.ReadFields(corner) : text.Read(corner.position);
    });
}

std::vector<Vector2> Corner::CornerToVector2Array(const std::vector<Corner>& corners) {
    std::vector<Vector2> positions;
    positions.reserve(corners.size());
    for (const Corner& corner : corners) positions.push_back(corner.position);
    return positions;
}

void Polygon::Describe(Fields<Polygon>& fields) {
    fields.Add("corners", &Polygon::corners)
        .Add("noCollider", &Polygon::noCollider)
        .Add("skinScale", &Polygon::skinScale)
        .Add("openShape", &Polygon::openShape)
        .Add("noFill", &Polygon::noFill)
        .Add("height", &Polygon::height);
}

void Polygon::AddPositions2List(std::vector<Vector2>& list, bool closedShape) const {
    for (const Corner& corner : corners) list.push_back(corner.position);
    if (closedShape && !corners.empty()) list.push_back(corners.front().position);
}

std::vector<Vector2> Polygon::ToVector2Array(bool closedShape) const {
    std::vector<Vector2> positions;
    AddPositions2List(positions, closedShape);
    return positions;
}

bool Polygon::IsClockWise(const Polygon& polygon) {
    const auto& corners = polygon.corners;
    if (corners.size() < 3) return true;
    // Shoelace sum, positive for a counter-clockwise outline. The square (0,0), (0,1), (1,1),
    // (1,0) adds 0 - 1 - 1 + 0 = -2 and so counts as clockwise.
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        twiceArea += Vector2::Cross(corners[i].position, corners[(i + 1) % corners.size()].position);
    return twiceArea <= 0;
}

bool Polygon::Contains(const Polygon& polygon, Vector2 p) {
    // Each edge holds its lower end and not its upper one, so a point level with a corner counts that corner once.
    int winding = 0;
    const auto& corners = polygon.corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
        const float side = Vector2::Cross(b - a, p - a);  // positive: p is left of a → b
        // For (0.5, 0.5) in the clockwise unit square, the right edge runs down with side -0.5 and
        // takes the winding to -1; the left edge runs up with the same side and adds nothing.
        if (a.y <= p.y && p.y < b.y && side > 0) ++winding;
        if (b.y <= p.y && p.y < a.y && side < 0) --winding;
    }
    return winding != 0;
}

}  // namespace Korvel::Core::Components
