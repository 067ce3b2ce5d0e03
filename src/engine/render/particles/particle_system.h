#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/particles/effect_renderer.h"
#include "engine/render/particles/emission_clock.h"
#include "engine/render/particles/particle.h"
#include "engine/render/particles/particle_settings.h"

namespace Korvel {

/// Emits, moves and draws particles.
///
/// Particles draw on a random stream of their own, so that no effect can change the course of a game. Hiding the
/// object ends the run and its particles; a hidden system can't be played.
class ParticleSystem final : public EffectRenderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts a run, beside any particles left from the last. A loop that is running just goes on.
    void Play(bool withChildren = true);
    /// Ends the run; the particles live out their time.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// Whether a run is under way.
    bool IsRunning() const { return _run.has_value(); }
    /// Also true after a run, until its last particle is gone.
    bool IsPlaying() const { return IsRunning() || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    bool playOnEnable = false;
    bool unscaledTime = false;    ///< Goes on while the game is paused.
    bool emissionEnabled = true;  ///< Without it a run goes on, but makes no particles.

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;

private:
    struct Run {
        EmissionClock clock;
        std::optional<Vector3> lastPosition;
    };

    void Cascade(bool withChildren, FunctionRef<void(ParticleSystem&)> action);
    void StartRun();
    void MoveParticles(float seconds);
    void Emit(float seconds);
    Matrix4x4 ParticlesToWorld() const;
    void DrawSprites(DrawList& list, const Camera& camera) const;
    void DrawMeshes(DrawList& list) const;

    std::optional<Run> _run;
    std::vector<Particle> _particles;  ///< Oldest first.
};

}  // namespace Korvel
