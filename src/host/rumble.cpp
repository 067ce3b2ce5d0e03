#include "host/rumble.h"

#include <SDL.h>

#include "engine/core/math/scalar.h"

namespace Korvel::Host {

Rumble::Rumble() : _joysticks(SDL_INIT_JOYSTICK, "There is no rumble"), _controller(nullptr, SDL_JoystickClose) {}

void Rumble::Vibrate(float intensity, float sharpness, float seconds) {
    if (_controller && !SDL_JoystickGetAttached(_controller.get())) _controller.reset();
    if (!_controller && SDL_NumJoysticks() > 0) _controller.reset(SDL_JoystickOpen(0));
    if (!_controller) return;

    // Sharpness shifts the work from the heavy, slow motor to the light, fast one.
    const float speed = intensity * 0xFFFF;
    SDL_JoystickRumble(_controller.get(), Math::Saturate<Uint16>(speed * (1 - sharpness)),
                       Math::Saturate<Uint16>(speed * sharpness), Math::Saturate<Uint32>(seconds * 1000));
}

}  // namespace Korvel::Host
