#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/vector.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace Korvel::Host {

class Window;

/// Hands a window's events to the current world: its size to `Screen`, fingers, mouse and keys to `Input`, and focus,
/// pause and closing to `Application`.
class EventPump {
public:
    explicit EventPump(const Window& window);

    /// Handles the events that are waiting.
    void Pump();
    /// Whether the window is minimised or the game otherwise in the background.
    bool IsPaused() const { return _paused; }

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void Handle(const SDL_TouchFingerEvent& event);
    void Handle(const SDL_KeyboardEvent& event);

    void FollowSize();
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    Vector2 MousePosition(int x, int y) const;

    const Window& _window;
    std::vector<std::optional<std::int64_t>> _fingers;  ///< SDL's ids, by pointer id: a new finger takes the lowest.
    bool _focused = true;
    bool _paused = false;
};

}  // namespace Korvel::Host
