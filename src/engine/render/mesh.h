#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/mesh_data.h"

namespace Korvel {

/// A shape to draw or to collide with.
class Mesh : public Asset {
public:
    static void Describe(Fields<Mesh>& fields);

    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    const MeshData& Data() const { return _data; }
    /// For changing the mesh now; ask again for a later change.
    MeshData& Edit();
    void SetData(MeshData data) { Edit() = std::move(data); }

    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    const Bounds& GetBounds() const;
    /// Grows with every change, so that copies can tell when they are stale.
    int Version() const { return _version; }

private:
    MeshData _data;
    mutable std::optional<Bounds> _bounds;
    int _version = 0;
};

}  // namespace Korvel
