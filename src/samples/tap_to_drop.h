#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Samples {

/// Holds its 2D body still in the air until a finger presses near it, then lets it fall, thrown down at `speed`, and
/// hides the `hint` that asked for the tap.
class TapToDrop final : public Behaviour {
public:
    static void Describe(Fields<TapToDrop>& fields);

    float reach = 1;  ///< World units round the object within which a press lets it go.
    float speed = 4;  ///< Downward, in units per second, as it is let go.
    Ref<Transform> hint;

    bool Dropped() const { return _dropped; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Drop();

    bool _dropped = false;
};

}  // namespace Korvel::Samples
