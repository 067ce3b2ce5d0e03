/*
 * Keeps a list of timed splats and turns it into one mesh of textured quads. Emit stores a splat,
 * relative to its parent if it has one. UpdateMesh drops those past lifeTime, appends a quad for
 * each other one through AddQuad and FadeAt, and writes the result to the filter's mesh. Parents
 * are read anew at each rebuild, so splats follow them.
 */
#include "effects/visual/splatter_particles.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "geometry/meshes/mesh_builder.h"

namespace Korvel::Fx {
namespace {

/// One builder serves all the splatters of a world.
struct SplatterBuilder : MeshBuilder {};

}  // namespace

void SplatterParticles::Describe(Fields<SplatterParticles>& fields) {
    fields.Add("sprites", &SplatterParticles::sprites)
        .Add("fadeInTime", &SplatterParticles::fadeInTime)
        .Add("fadeOutTime", &SplatterParticles::fadeOutTime)
        .Add("size", &SplatterParticles::size)
        .Add("lifeTime", &SplatterParticles::lifeTime)
        .Add("color", &SplatterParticles::color)
        .Add("meshFilter", &SplatterParticles::meshFilter)
        .Add("splatEffect", &SplatterParticles::splatEffect);
}

void SplatterParticles::Initialize() {
    _particles.Clear();
    if (meshFilter->mesh) meshFilter->mesh->SetData({});
}

void SplatterParticles::Emit(Vector3 position, const Ref<Transform>& parent) {
    const float angle = Random::Range(0.0f, 2 * Math::Pi);
    _particles.Add({.position = parent ? parent->InverseTransformPoint(position) : position,
                    .parent = parent,
                    .birthTime = Time::Now(),
                    .up = {std::cos(angle), std::sin(angle), 0},
                    .s = sprites.at(Random::Range(0, static_cast<int>(sprites.size())))});
    splatEffect.SpawnItemAtWorld(position, parent);
}

void SplatterParticles::UpdateMesh() {
    MeshBuilder& builder = World::Get<SplatterBuilder>();
    // The builder is shared, so it may still hold another instance's quads.
    builder.Clear();
    for (int i = 0; i < _particles.Count();) {
        const float age = Time::Now() - _particles[i].birthTime;
        if (age > lifeTime) {
            // The index stays put, so the particle that now has this slot is examined next.
            _particles.RemoveFast(i);
        } else {
            AddQuad(builder, _particles[i++], age);
        }
    }
    if (!meshFilter->mesh) {
        _mesh = std::make_shared<Mesh>();
        meshFilter->mesh = _mesh;
    }
    builder.BuildMesh(*meshFilter->mesh);
}

// With fadeInTime 0.5, fadeOutTime 1 and lifeTime 3, the alpha is 0.5 at age 0.25, 1 at age 1 and
// 0.5 at age 2.5. A fadeOutTime of 0 is never divided by, because UpdateMesh passes no age above
// lifeTime.
float SplatterParticles::FadeAt(float age) const {
    if (age < fadeInTime) return age / fadeInTime;
    const float remainder = lifeTime - age;
    return remainder < fadeOutTime ? remainder / fadeOutTime : 1;
}

void SplatterParticles::AddQuad(MeshBuilder& builder, const Particle& particle, float age) const {
    const Ref<Transform>& parent = particle.parent;
    const Vector3 centre = parent ? parent->TransformPoint(particle.position) : particle.position;
    const Vector3 up = (parent ? parent->TransformDirection(particle.up) : particle.up) * (size / 2);
    // Up turned a quarter clockwise: (0, 1) gives (1, 0). For a direction in the xy plane both are
    // half an edge long, so corners at plus and minus 1 span the full size.
    const Vector3 right(up.y, -up.x, 0);
    const Rect uvs = particle.s->UvRect();

    const int first = builder.VertexCount();
    for (const Vector2 corner : {Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1)}) {
        builder.vertices.push_back(centre + right * corner.x + up * corner.y);
        builder.uvs.push_back(uvs.PointAt(Vector2(1 + corner.x, 1 - corner.y) / 2));
        builder.colors.push_back(color.WithAlpha(FadeAt(age)));
    }
    builder.AddTriangle(first, first + 1, first + 2);
    builder.AddTriangle(first, first + 2, first + 3);
}

}  // namespace Korvel::Fx
