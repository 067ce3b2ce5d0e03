#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "host/gl/gl_object.h"

namespace Korvel::Host::Gl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

struct IndexRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// The graphics device's copies of meshes, made on first use.
class MeshStore {
public:
    struct Copy {
        BufferName vertices;
        BufferName indices;
        std::vector<IndexRange> subMeshes;  ///< None for a mesh that is broken.
        int version = -1;
    };

    const Copy& Get(Mesh& mesh);
    /// Frees the copies of destroyed meshes.
    void Sweep();

private:
    void Refresh(Copy& copy, const MeshData& data);

    std::unordered_map<Ref<Mesh>, Copy> _copies;
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Korvel::Host::Gl
