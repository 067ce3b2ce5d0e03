#pragma once

#include <memory>

#include "engine/audio/haptics.h"
#include "host/sdl_subsystem.h"

struct _SDL_Joystick;

namespace Korvel::Host {

/// Haptics on the rumble motors of the first game controller, whenever one is plugged in.
class Rumble final : public IHapticDevice {
public:
    Rumble();

    void Vibrate(float intensity, float sharpness, float seconds) override;
    void Stop() override { Vibrate(0, 0, 0); }

private:
    SdlSubsystem _joysticks;
    std::unique_ptr<_SDL_Joystick, void (*)(_SDL_Joystick*)> _controller;
};

}  // namespace Korvel::Host
