/*
 * Scrolls a texture by a growing offset, which starts again from 0 once it passes 10.
 */
#include "game/runner/props/belt_visualizer.h"

#include "engine/render/mesh_renderer.h"

namespace Korvel::ShooterRunner::Helper {

void BeltVisualizer::Describe(Fields<BeltVisualizer>& fields) {
    fields.Add("renderer", &BeltVisualizer::renderer)
        .Add("speed", &BeltVisualizer::speed)
        .Add("matIndex", &BeltVisualizer::matIndex);
}

void BeltVisualizer::OnFrame() {
    _currentOffset += Time::Delta() * speed;
    if (_currentOffset > _offsetLimit) _currentOffset = 0;
    // Negated, so a positive speed lowers the offset. At 0.5 repeats per second a full cycle takes
    // about 20 seconds.
    renderer->GetAppearance(matIndex).textureOffset = Vector2(0, -_currentOffset);
}

}  // namespace Korvel::ShooterRunner::Helper
