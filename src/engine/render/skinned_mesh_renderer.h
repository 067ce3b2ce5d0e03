#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh_renderer.h"

namespace Korvel {

struct MeshData;

/// Shows a mesh changed by its blend shapes and then bent by bones. With no bones it stays at its object's place.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr float FullWeight = 100.0f;

    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    /// From 0 to `FullWeight`; 0 until it is set.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    /// The mesh as it shows now, in the object's own space.
    Mesh& Deformed() const;

    std::vector<Ref<Transform>> bones;  ///< One for each of the mesh's bind poses.
    std::vector<float> blendShapeWeights;
    int bonesPerVertex = 4;
    /// In the space of `rootBone`, or else the object's. Left out, the bounds follow the bones and the blend shapes.
    std::optional<Bounds> localBounds;
    Ref<Transform> rootBone;

private:
    /// All that the deformed mesh depends on.
    struct Posture {
        Ref<Mesh> mesh;
        int meshVersion = 0;
        int bonesPerVertex = 0;
        std::vector<float> blendShapeWeights;
        std::vector<Matrix4x4> skinMatrices;

        bool operator==(const Posture&) const = default;
    };

    Posture CurrentPosture() const;
    void Deform(MeshData& result) const;

    mutable std::shared_ptr<Mesh> _deformed;
    mutable Posture _posture;
};

}  // namespace Korvel
