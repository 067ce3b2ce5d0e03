/*
 * Draws a mesh with its object's transform, and can hold on to one that was built for it.
 * `SetOwnMesh` keeps the shared pointer beside the public `mesh` reference, and `OwnsMesh`
 * compares the two, so pointing `mesh` elsewhere makes it false while the built mesh stays held.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/fields/fields.h"
#include "engine/render/mesh.h"

namespace Korvel {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>().Add("mesh", &MeshRenderer::mesh).ReadWith(&ReadText<MeshRenderer>);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    if (mesh) DrawSubMeshes(list, *mesh, GetTransform().LocalToWorld());
}

void MeshRenderer::SetOwnMesh(std::shared_ptr<Mesh> built) {
    _ownMesh = std::move(built);
    mesh = _ownMesh;
}

bool MeshRenderer::OwnsMesh() const {
    return _ownMesh && mesh == Ref<Mesh>(_ownMesh);
}

}  // namespace Korvel
