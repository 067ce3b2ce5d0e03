/*
 * Keeps vertex and index buffers for each mesh and fills them again only when the mesh's version
 * has changed. Sub-meshes share one index buffer, each with its own range. The vectors used for
 * packing are members, so their memory serves later uploads.
 */
#include "host/gl/mesh_store.h"

#include "engine/core/log.h"

namespace Korvel::Host::Gl {

const MeshStore::Copy& MeshStore::Get(Mesh& mesh) {
    Copy& copy = _copies[mesh];
    // The new version is stored before the refresh, so a broken mesh logs its error once per
    // version, not on every draw.
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) Refresh(copy, mesh.Data());
    return copy;
}

void MeshStore::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.first; });
}

void MeshStore::Refresh(Copy& copy, const MeshData& data) {
    copy.subMeshes.clear();
    if (!data.HasValidIndices()) {
        Log::Error("A mesh isn't drawn, since its indices don't make triangles of its {} vertices.",
                   data.VertexCount());
        return;
    }

    _vertices.clear();
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        _vertices.push_back({.position = data.positions[i],
                             .normal = data.Has(data.normals) ? data.normals[i] : Vector3::Back(),
                             .uv = data.Has(data.uvs) ? data.uvs[i] : Vector2(),
                             .color = data.Has(data.colors) ? Color32(data.colors[i]) : Color32()});
    }
    _indices.clear();
    for (const std::vector<int>& indices : data.subMeshes) {
        // The size before the insert is where the sub-mesh starts: 6 and then 3 indices give {0,
        // 6} and {6, 3}.
        copy.subMeshes.push_back({_indices.size(), indices.size()});
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    }
    Upload(copy.vertices, _vertices, GL_STATIC_DRAW);
    Upload(copy.indices, _indices, GL_STATIC_DRAW);
}

}  // namespace Korvel::Host::Gl
