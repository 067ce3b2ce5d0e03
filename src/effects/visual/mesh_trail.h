#pragma once

#include "engine/core/math/gradient.h"
#include "engine/scene/behaviour.h"
#include "foundation/containers/exposed_queue.h"

namespace Korvel {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Korvel

namespace Korvel::Fx {

/// Draws fading ghosts of a mesh along the way it moved in the last moments.
class MeshTrail {
public:
    /// Where the mesh was in one frame.
    struct Element {
        Matrix4x4 m;
        float time = 0;
    };

    static void Describe(Fields<MeshTrail>& fields);
    /// Entry by entry, and not clamped.
    static Matrix4x4 MatrixLerp(const Matrix4x4& from, const Matrix4x4& to, float t);

    void Initialize(Ref<Mesh> mesh, Ref<Material> material);
    /// Records where the mesh is, and draws the ghosts of this frame.
    void Update(const Matrix4x4& matrix);

    Gradient color;  ///< From the newest ghost to the oldest.
    float time = 0;  ///< The trail's length in seconds.
    int shadowCount = 0;

private:
    void DrawGhosts(float now) const;

    Ref<Mesh> _mesh;
    Ref<Material> _material;
    ExposedQueue<Element> _positions;
};

/// Gives a mesh renderer a `MeshTrail`.
class MeshRendererTrail final : public Behaviour {
public:
    static void Describe(Fields<MeshRendererTrail>& fields);

    Ref<MeshRenderer> target;
    float delayTime = 0;  ///< Has no effect.
    Ref<Material> materialOverride;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    MeshTrail _renderData;
};

}  // namespace Korvel::Fx
