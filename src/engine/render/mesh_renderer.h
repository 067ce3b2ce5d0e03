#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace Korvel {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    /// Shows `built`, a mesh made at run time for this renderer, and keeps it for as long as the renderer lives.
    void SetOwnMesh(std::shared_ptr<Mesh> built);
    /// Whether the mesh it shows is one it keeps. A copy's isn't: it shows its original's until it is given its own.
    bool OwnsMesh() const;

    Ref<Mesh> mesh;

private:
    std::shared_ptr<Mesh> _ownMesh;
};

}  // namespace Korvel
