#pragma once

namespace Korvel {

struct ParticleSettings;

/// Counts the particles that fall due as one run of a particle system goes on.
class EmissionClock {
public:
    /// Moves on by `seconds`, in which the emitter travelled `distance`, and returns how many fell due.
    int Advance(const ParticleSettings& settings, float seconds, float distance);
    /// A loop never is.
    bool IsFinished(const ParticleSettings& settings) const;

private:
    double _elapsed = 0;
    double _owed = 0;  ///< The fraction of a particle that the rates have run up.
};

}  // namespace Korvel
