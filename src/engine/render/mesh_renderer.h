#pragma once

#include "engine/render/renderer.h"

namespace Korvel {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    Ref<Mesh> mesh;
};

}  // namespace Korvel
