#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class MeshRenderer;
}

namespace Korvel::ShooterRunner::Helper {

/// Scrolls the texture of one of a renderer's materials.
class BeltVisualizer final : public Behaviour {
public:
    static void Describe(Fields<BeltVisualizer>& fields);

    Ref<MeshRenderer> renderer;
    float speed = 0.5f;  ///< Repeats of the texture per second.
    int matIndex = 0;

protected:
    void OnFrame() override;

private:
    float _currentOffset = 0;
    float _offsetLimit = 10;
};

}  // namespace Korvel::ShooterRunner::Helper
