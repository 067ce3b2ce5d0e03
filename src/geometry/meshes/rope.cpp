/*
 * Keeps a rope's drawn line and its physics on the same points. Thickness is half the line's
 * width, so the line is always given twice its value.
 */
#include "geometry/meshes/rope.h"

#include "geometry/meshes/line_renderer_plus.h"
#include "geometry/meshes/rope_physics.h"

namespace Korvel {

void Rope::Describe(Fields<Rope>& fields) {
    fields.Add("line", &Rope::line)
        .Add("physics", &Rope::physics)
        .Add("pointPositions", &Rope::pointPositions)
        .Add("linkCount", &Rope::linkCount)
        .Add("thickness", &Rope::thickness);
}

void Rope::SetLinkCount(int count) {
    count = std::max(count, 1);
    if (count == linkCount) return;
    linkCount = count;
    Reconstruct(count);
}

void Rope::SetThickness(float value) {
    value = std::max(value, 0.0f);
    if (value == thickness) return;
    SetPoints(pointPositions, value);
}

// Lays the rope out straight along x with thickness 1, discarding earlier points: a count of 3
// gives points at x = 0, 2, 4 and 6.
void Rope::Reconstruct(int count) {
    thickness = 1;
    pointPositions.clear();
    for (int i = 0; i <= count; ++i) pointPositions.push_back({2 * thickness * float(i), 0});
    // The line goes first because it makes the pieces that the physics is constructed from.
    line->Initialize(pointPositions, 2 * thickness);
    physics->Construct(line->GetPieces());
    physics->UpdatePoints(pointPositions, thickness);
}

void Rope::SetPoints(const std::vector<Vector2>& points, float width) {
    pointPositions = points;
    thickness = width;
    physics->UpdatePoints(points, width);
    line->Initialize(points, 2 * width);
}

}  // namespace Korvel
