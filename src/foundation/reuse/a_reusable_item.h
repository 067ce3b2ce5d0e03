#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {

class ReusableCache;

/// Something short-lived, such as a sound, a burst or a bullet, that is played again rather than destroyed. It is
/// either spawned through a `ReusableReference`, or part of its user's own tree and played with no cache.
class AReusableItem : public Behaviour {
public:
    /// Starts a new run, and returns its id.
    int Play(Ref<ReusableCache> cache = {});

    /// Finishes gracefully, letting what shows or sounds fade.
    virtual void Stop() = 0;
    virtual void StopImmediately() = 0;
    /// Whether it still shows or sounds. It is not recycled while this holds, unless its object is hidden.
    virtual bool IsActive() const = 0;

    /// Tells a holder whether the item has since been played for someone else.
    int RunId() const { return _runId; }
    /// The cache of the last play, if it had one.
    const Ref<ReusableCache>& Cache() const { return _cache; }

    /// On the physics clock.
    float BirthTime() const { return _birthTime; }
    float Age() const { return Time::FixedNow() - _birthTime; }

protected:
    virtual void OnPlay() = 0;

private:
    Ref<ReusableCache> _cache;
    int _runId = 0;
    float _birthTime = 0.0f;
};

}  // namespace Korvel
