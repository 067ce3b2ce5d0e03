#pragma once

#include <memory>
#include <vector>

#include "foundation/containers/exposed_list.h"
#include "foundation/reuse/reusable_reference.h"

namespace Korvel {
class Mesh;
class MeshBuilder;
class MeshRenderer;
class Sprite;
}  // namespace Korvel

namespace Korvel::Fx {

/// Flat splats in the xy plane that fade in and out, all in one mesh. The owner calls `Initialize` once and
/// `UpdateMesh` every frame.
///
/// The mesh is in world space and faces +z, so its renderer stands at the origin with a double-sided material.
class SplatterParticles {
public:
    struct Particle {
        Vector3 position;  ///< Local to the parent while that exists, else in the world; `up` likewise.
        Ref<Transform> parent;
        float birthTime = 0;
        Vector3 up;
        Ref<Sprite> s;
    };

    static void Describe(Fields<SplatterParticles>& fields);

    /// Forgets every splat and empties the filter's mesh.
    void Initialize();
    /// Adds a splat at a world position, with a random sprite and direction. It sticks to `parent`, if there is one.
    void Emit(Vector3 position, const Ref<Transform>& parent);
    /// Rebuilds the filter's mesh, or a new one when it shows none.
    void UpdateMesh();

    const ExposedList<Particle>& Particles() const { return _particles; }

    std::vector<Ref<Sprite>> sprites;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float size = 0;  ///< A splat's edge, in world units.
    float lifeTime = 0;
    Color color;  ///< Its alpha gives way to the fade.
    Ref<MeshRenderer> meshFilter;
    ReusableReference splatEffect;

private:
    float FadeAt(float age) const;
    void AddQuad(MeshBuilder& builder, const Particle& particle, float age) const;

    ExposedList<Particle> _particles;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Korvel::Fx
