/*
 * Scrolls a renderer's texture by adding up a velocity frame by frame. OnCreate zeroes that
 * velocity, so the texture stands still until other code sets offset.
 */
#include "game/shooter/factory/move_texture.h"

#include "engine/render/renderer.h"

namespace Korvel::Shooter {

void MoveTexture::Describe(Fields<MoveTexture>& fields) {
    fields.Add("multiplier", &MoveTexture::multiplier);
}

void MoveTexture::OnCreate() {
    _renderer = GetComponent<Renderer>();
    _isActive = static_cast<bool>(_renderer);
    offset = Vector2::Zero();
}

void MoveTexture::OnFrame() {
    if (!_isActive || !_renderer) return;
    // Adding up steps lets the speed change without a jump in the texture.
    _current += offset * (Time::Delta() * multiplier);
    _renderer->GetAppearance().textureOffset = _current;
}

}  // namespace Korvel::Shooter
