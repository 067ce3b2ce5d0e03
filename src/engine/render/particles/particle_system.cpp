/*
 * Runs a particle system from the start of a run to the drawing of its particles. `StartRun` makes
 * a `Run` and wakes the renderer; `Advance` then moves the particles, emits new ones while there
 * is a run, and has the renderer listed only while particles exist. Runs and particles are kept
 * apart, so `Stop` lets living particles finish and `Clear` lets the run go on. Particles are
 * stored in the world, or in the emitter's space with `local`; `ParticlesToWorld` covers the
 * difference for bounds and drawing.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/fields/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

// A type of its own, so that `World::Get` finds it apart from other generators.
struct ParticleRandom : RandomGenerator {};

/// What particles without a sprite show: a crisp disc, or a soft glow when they add light.
struct DefaultSprites {
    static constexpr int Size = 64;

    DefaultSprites() {
        // Solid out to 0.85 of the radius, half clear at 0.91 and gone at 0.97, just inside the
        // texture's edge.
        Paint(disc, [](float distance) { return Math::SmoothStep(1, 0, (distance - 0.85f) / 0.12f); });
        Paint(glow, [](float distance) { return Math::SmoothStep(1, 0, distance); });
    }

    static void Paint(Texture& texture, float (*opacityAt)(float distance)) {
        std::vector<Color> pixels;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Maps pixel centres to the range from -1 to 1: x = 0 gives 0.5 / 32 - 1, about
                // -0.98.
                const Vector2 fromCentre = Vector2(x + 0.5f, y + 0.5f) * (2.0f / Size) - Vector2::One();
                pixels.push_back(Color::White().WithAlpha(opacityAt(fromCentre.Magnitude())));
            }
        }
        texture.SetPixels(pixels);
    }

    Texture disc{Size, Size};
    Texture glow{Size, Size};
};

/// Particles stay round under an uneven scale.
float UniformScale(const Matrix4x4& matrix) {
    const Vector3 scale = matrix.LossyScale();
    return std::max({std::abs(scale.x), scale.y, scale.z});
}

/// Half the width and half the height of a sprite, in the world.
struct SpriteAxes {
    Vector3 right;
    Vector3 up;

    // At 90 degrees `right` becomes the old `up`, and `up` the old `right` reversed.
    SpriteAxes Turned(float degrees) const {
        const float cos = std::cos(degrees * Math::Deg2Rad);
        const float sin = std::sin(degrees * Math::Deg2Rad);
        return {right * cos + up * sin, up * cos - right * sin};
    }
    SpriteAxes Sized(float width, float height) const { return {right * (width / 2), up * (height / 2)}; }
};

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Renderer>()
        .Base<ParticleSettings>()
        .Add("playOnEnable", &ParticleSystem::playOnEnable)
        .Add("unscaledTime", &ParticleSystem::unscaledTime)
        .Add("emissionEnabled", &ParticleSystem::emissionEnabled)
        .ReadWith(&ReadText<ParticleSystem>);
}

void ParticleSystem::Play(bool withChildren) {
    Cascade(withChildren, [](ParticleSystem& system) { system.StartRun(); });
}

void ParticleSystem::Stop(bool withChildren) {
    Cascade(withChildren, [](ParticleSystem& system) { system._run.reset(); });
}

void ParticleSystem::Clear(bool withChildren) {
    Cascade(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
    _run.reset();
    _particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::Cascade(bool withChildren, FunctionRef<void(ParticleSystem&)> action) {
    if (!withChildren) return action(*this);
    for (const Ref<ParticleSystem>& system : GetSceneObject().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::StartRun() {
    // A loop that is already running goes on undisturbed. Otherwise a new `Run` replaces the old
    // one, with a fresh clock and no last position, and particles in flight stay.
    if (!IsActiveAndEnabled() || (loop && IsRunning())) return;
    _run = Run();
    Wake();
}

bool ParticleSystem::Advance() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so new particles show where they were placed and age from the
    // next step on. The listing comes last, to count both the dead and the new.
    MoveParticles(seconds);
    if (_run) Emit(seconds);
    SetListed(!_particles.empty());
    return IsPlaying();
}

void ParticleSystem::MoveParticles(float seconds) {
    // Local velocities are in the emitter's space, so the world's down is turned into it;
    // otherwise gravity would tilt with the emitter.
    const Vector3 down = local ? GetTransform().Rotation().Inverse() * Vector3::Down() : Vector3::Down();
    // The exponential makes drag independent of the frame rate: with a drag of 2, two steps of 0.1
    // seconds keep as much speed as one of 0.2, about 0.67.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * keptSpeed + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const Matrix4x4 toWorld = GetTransform().LocalToWorld();
    // The first step of a run has no last position and counts no travel, however far the emitter
    // moved before it.
    const Vector3 travel = toWorld.Position() - _run->lastPosition.value_or(toWorld.Position());
    _run->lastPosition = toWorld.Position();

    const int due = _run->clock.Advance(*this, seconds, travel.Magnitude());
    // The clock moves on even while emission is off, so the run still ends on time, and what fell
    // due meanwhile is dropped and not saved up. `due` was taken before the run may end here, so
    // the last particles still appear.
    if (_run->clock.IsFinished(*this)) _run.reset();
    if (!emissionEnabled) return;

    const bool streams = rate > 0 || rateOverDistance > 0;
    // Particles over the limit are lost too; the clock has already counted them.
    for (int i = 1; i <= due && std::ssize(_particles) < maxParticles; ++i) {
        Particle& particle = _particles.emplace_back(Particle::Spawn(*this, World::Get<ParticleRandom>()));
        // `Spawn` works in the emitter's space, where local particles stay. The others take on the
        // emitter's place, turn and scale once, here, and no longer follow it.
        if (local) continue;
        particle.position = toWorld.MultiplyPoint3x4(particle.position);
        particle.velocity = toWorld.MultiplyVector(particle.velocity);
        particle.size *= UniformScale(toWorld);
        // Spread over the way the emitter came, a fast stream leaves a line and not a row of clumps.
        if (streams) particle.position -= travel * (1 - static_cast<float>(i) / due);
    }
}

Matrix4x4 ParticleSystem::ParticlesToWorld() const {
    return local ? GetTransform().LocalToWorld() : Matrix4x4::Identity();
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return {GetTransform().Position(), {}};

    // The distance from the mesh's origin to its centre plus half its diagonal holds the mesh
    // however it tumbles. A sprite counts its full size each way, and a square one's corners are
    // only 0.71 of that away.
    const float meshReach = mesh ? mesh->GetBounds().center.Magnitude() + mesh->GetBounds().extents.Magnitude() : 1;
    Bounds bounds{_particles.front().position, {}};
    for (const Particle& particle : _particles) {
        const float reach = particle.CurrentSize(*this) * meshReach + particle.velocity.Magnitude() * stretch;
        bounds.Encapsulate({particle.position, Vector3::One() * reach});
    }
    // The box is built in the particles' own space and brought to the world as a whole.
    return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    mesh ? DrawMeshes(list) : DrawSprites(list, camera);
}

void ParticleSystem::DrawSprites(DrawList& list, const Camera& camera) const {
    const Sprite* picture = sprite.Get();
    if (!picture) {
        const DefaultSprites& defaults = World::Get<DefaultSprites>();
        picture = blend == BlendMode::Additive ? &defaults.glow : &defaults.disc;
    }
    TriangleStyle style = GetMaterial() ? TriangleStyle::Of(*GetMaterial()) : TriangleStyle();
    style.texture = picture->GetTexture();
    // The system's own texture and blend mode replace those of the material, which gives the rest
    // of the style.
    style.blend = blend;

    const Rect uvs = picture->UvRect();
    const float aspect = picture->GetRect().width / picture->GetRect().height;
    const Matrix4x4 toWorld = ParticlesToWorld();
    const float scale = UniformScale(toWorld);
    const Vector3 view = camera.GetTransform().Forward();
    const SpriteAxes upright = facing == ParticleFacing::Flat
                                   ? SpriteAxes{Vector3::Right(), Vector3::Forward()}
                                   : SpriteAxes{camera.GetTransform().Right(), camera.GetTransform().Up()};

    std::vector<DrawVertex> vertices;
    vertices.reserve(4 * _particles.size());
    for (const Particle& particle : _particles) {
        // Without `local` the scale is 1 here, since `Emit` has already scaled the size.
        const float height = particle.CurrentSize(*this) * scale;
        SpriteAxes axes = upright.Turned(particle.rotation).Sized(height * aspect, height);
        if (facing == ParticleFacing::Velocity) {
            // Only the motion across the view counts. A particle flying straight along it has no
            // direction to point in, and keeps the upright axes with its own rotation.
            const Vector3 flight = Vector3::ProjectOnPlane(toWorld.MultiplyVector(particle.velocity), view);
            if (const Vector3 ahead = flight.Normalized(); ahead != Vector3::Zero()) {
                // A particle of size 0.2 that crosses the view at 5 units a second with a stretch
                // of 0.1 is drawn 0.2 + 0.5 = 0.7 long. Its `rotation` plays no part.
                axes = SpriteAxes{Vector3::Cross(ahead, view), ahead}.Sized(height * aspect,
                                                                            height + flight.Magnitude() * stretch);
            }
        }
        const Vector3 centre = toWorld.MultiplyPoint3x4(particle.position);
        const Color32 tint(particle.CurrentColor(*this) * color);
        for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            // Takes corners from 0 and 1 to -1 and 1, which is why `Sized` halves the width and
            // height.
            const Vector3 offset = axes.right * (2 * corner.x - 1) + axes.up * (2 * corner.y - 1);
            vertices.push_back({centre + offset, uvs.PointAt(corner), tint});
        }
    }
    // The whole system is sorted by one point, the centre of its bounds. Within it the quads keep
    // the order of the list, oldest first.
    list.AddQuads(style, vertices, {}, {sortingOrder, WorldBounds().center});
}

void ParticleSystem::DrawMeshes(DrawList& list) const {
    const Matrix4x4 toWorld = ParticlesToWorld();
    for (const Particle& particle : _particles) {
        // The particle's own placement comes first and the emitter's after it, so with `local` an
        // uneven scale does stretch meshes, unlike sprites.
        const Matrix4x4 placement =
            Matrix4x4::TRS(particle.position, Quaternion::AngleAxis(particle.rotation, particle.axis),
                           Vector3::One() * particle.CurrentSize(*this));
        list.AddMesh({.mesh = mesh,
                      .material = GetMaterial(),
                      .localToWorld = toWorld * placement,
                      .sortingOrder = sortingOrder,
                      .tint = particle.CurrentColor(*this) * color,
                      .receiveShadows = receiveShadows});
    }
}

}  // namespace Korvel
