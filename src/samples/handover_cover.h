#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Samples {

/// Stays on, across the change of scene, from the moment its own scene's `scene` object is gone until the next
/// scene's game has started, and then goes. A game context makes its menus in the background, so the next scene's
/// first frame has only its camera's ground to show; the cover shows in its place, so that one scene hands over to
/// the next without a bare frame. A next scene without a game context lifts it at once.
class HandoverCover final : public Behaviour {
public:
    static void Describe(Fields<HandoverCover>& fields);

    Ref<SceneObject> scene;  ///< An object of the scene that hands over; while it lives, the cover only waits.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Lift();

    bool _awaitingGame = false;
};

}  // namespace Korvel::Samples
