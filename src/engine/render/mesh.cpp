/*
 * Reads a mesh from text and keeps its bounds at hand. Changes go through `Edit`, which drops the
 * bounds and raises the version before it hands out the data; `GetBounds` then works them out
 * again when next asked.
 */
#include "engine/render/mesh.h"

#include "engine/core/fields/text_node.h"
#include "engine/render/shapes/model.h"

namespace Korvel {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("data", &Mesh::_data).ReadWith([](Mesh& mesh, const TextNode& text) {
        if (!text.Find("positions")) return mesh.SetData(Shapes::ReadModel(text));
        MeshData& data = mesh.Edit();
        text.Read(data);
        // This comes before the normals, as `RecalculateNormals` throws on such indices.
        if (!data.HasValidIndices()) text.Fail("the indices don't make triangles of the positions");
        if (data.normals.empty()) data.RecalculateNormals();
    });
}

MeshData& Mesh::Edit() {
    // Both steps run before the caller writes, so writing through an old reference after
    // `GetBounds` would leave the bounds stale.
    _bounds.reset();
    ++_version;
    return _data;
}

const Bounds& Mesh::GetBounds() const {
    if (!_bounds) _bounds = _data.CalculateBounds();
    return *_bounds;
}

}  // namespace Korvel
