#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class Renderer;
}

namespace Korvel::Shooter {

/// Scrolls the texture of the conveyor's renderer; the factory speeds it up with every power tick.
class MoveTexture final : public Behaviour {
public:
    static void Describe(Fields<MoveTexture>& fields);

    float multiplier = 3;
    Vector2 offset;  ///< The scroll velocity, in repeats of the texture per second before `multiplier`.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Renderer> _renderer;
    bool _isActive = false;
    Vector2 _current;
};

}  // namespace Korvel::Shooter
