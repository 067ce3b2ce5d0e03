/*
 * Takes a surface from the origin to its finished state in four steps whose order matters. The
 * shape is tapered before it is placed, so the pivot goes by the tapered bounds. Paint follows
 * placement, so a colour gradient runs up the placed part, and copying comes last, so that each
 * copy carries the same paint. Bad settings throw `std::invalid_argument`.
 */
#include "engine/render/shapes/part.h"

#include <stdexcept>

namespace Korvel::Shapes {
namespace {

constexpr int MaxSubMesh = 15;
constexpr std::size_t MaxVertices = 1'000'000;

void AppendCopies(Surface& surface, const Matrix4x4& step, int count) {
    if (count < 1) throw std::invalid_argument("\"count\" must be 1 or more");
    if (count == 1) return;
    // Checked before anything is copied, so a huge count fails without first filling memory.
    if (surface.vertices.size() * count > MaxVertices) throw std::invalid_argument("the copies have too many vertices");

    Surface copy = surface;
    for (int i = 1; i < count; ++i) {
        // Steps accumulate, since the same copy is moved on each time. With an offset of 2 and a
        // scale of 0.5 along x, a point at 0 lands at 2 and then at 3.
        copy.Transform(step);
        surface.Append(copy);
    }
}

}  // namespace

void Part::Repeat::Describe(Fields<Repeat>& fields) {
    fields.Add("count", &Repeat::count)
        .Add("offset", &Repeat::offset)
        .Add("rotate", &Repeat::rotate)
        .Add("scale", &Repeat::scale);
}

void Part::Describe(Fields<Part>& fields) {
    fields.Add("round", &Part::round).Add("corner", &Part::corner).Add("top", &Part::top).Add("depth", &Part::depth);
    fields.Add("thickness", &Part::thickness).Add("arc", &Part::arc).Add("points", &Part::points);
    fields.Add("closed", &Part::closed).Add("caps", &Part::caps);
    fields.Add("detail", &Part::detail).Add("sides", &Part::sides);
    fields.Add("slices", &Part::slices).Add("columns", &Part::columns);
    fields.Add("taper", &Part::taper).Add("lean", &Part::lean).Add("flat", &Part::flat).Add("tile", &Part::tile);
    fields.Add("pivot", &Part::pivot).Add("scale", &Part::scale).Add("rotate", &Part::rotate).Add("at", &Part::at);
    fields.Add("color", &Part::color).Add("topColor", &Part::topColor).Add("subMesh", &Part::subMesh);
    fields.Add("repeat", &Part::repeat).Add("mirror", &Part::mirror);
}

void Part::Finish(Surface& surface) const {
    Shape(surface);
    Place(surface);
    Paint(surface);
    Copy(surface);
}

void Part::Shape(Surface& surface) const {
    if (taper != Vector2::One() || lean != Vector2::Zero()) surface.Taper(taper, lean);
    if (flat) surface.Facet();
    for (Surface::Vertex& vertex : surface.vertices) vertex.uv = vertex.uv * tile;
}

void Part::Place(Surface& surface) const {
    Matrix4x4 placement = Matrix4x4::TRS(at, rotate, scale);
    if (pivot) {
        const Bounds bounds = surface.CalculateBounds();
        // The pivot shift stands on the right and so applies first, which makes `at` the place
        // where the pivot lands. A pivot of (0, -1, 0) puts the middle of the underside there.
        placement = placement * Matrix4x4::Translate(-bounds.center - Vector3::Scale(bounds.extents, *pivot));
    }
    surface.Transform(placement);
}

void Part::Paint(Surface& surface) const {
    if (color || topColor) {
        const Color bottom = color.value_or(Color::White());
        const Bounds bounds = surface.CalculateBounds();
        for (Surface::Vertex& vertex : surface.vertices) {
            const float rise = Math::InverseLerp(bounds.Min().y, bounds.Max().y, vertex.position.y);
            // Vertices that a nested part or a mesh has coloured keep their colour. Without
            // `topColor` both ends are equal and the part is one colour.
            if (!vertex.color) vertex.color = Color::Lerp(bottom, topColor.value_or(bottom), rise);
        }
    }
    if (!subMesh) return;
    // The message spells out `MaxSubMesh`, so the two must change together.
    if (*subMesh < 0 || *subMesh > MaxSubMesh) throw std::invalid_argument("\"subMesh\" must be from 0 to 15");
    for (Surface::Triangle& triangle : surface.triangles) {
        if (!triangle.subMesh) triangle.subMesh = subMesh;
    }
}

void Part::Copy(Surface& surface) const {
    AppendCopies(surface, Matrix4x4::TRS(repeat.offset, repeat.rotate, repeat.scale), repeat.count);
    for (const char axis : mirror) {
        if (axis < 'x' || axis > 'z') throw std::invalid_argument("\"mirror\" takes the letters x, y and z");
        Vector3 flip = Vector3::One();
        flip[axis - 'x'] = -1;
        // Each letter doubles all that exists so far, the repeats included: a count of 3 with "xz"
        // gives 12.
        AppendCopies(surface, Matrix4x4::Scale(flip), 2);
    }
}

}  // namespace Korvel::Shapes
