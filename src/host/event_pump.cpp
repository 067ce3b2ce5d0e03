/*
 * Drains SDL's event queue and translates the events into calls on `Input`, `Screen` and
 * `Application`. `Pump` passes each event to `Handle`, whose overloads take the window, finger and
 * key events. Mouse and fingers both become pointers, with positions on the screen counted from
 * its bottom left corner. Focus and pause are remembered here, so that listeners hear of changes
 * and not of repeated events.
 */
#include "host/event_pump.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "host/window.h"

namespace Korvel::Host {
namespace {

// Keys without an entry give nothing and are dropped; typed characters arrive as `SDL_TEXTINPUT`
// instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_LGUI: return Key::LeftCommand;
        case SDLK_RGUI: return Key::RightCommand;
        case SDLK_NUMLOCKCLEAR: return Key::NumLock;
        case SDLK_CAPSLOCK: return Key::CapsLock;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

/// From fractions of the window, counted from its top left corner.
Vector2 ScreenPosition(float across, float down) {
    // SDL counts downwards and the screen upwards: at 400 by 800, the fractions (0.25, 0.25)
    // become (100, 600).
    return {across * Screen::Size().x, (1 - down) * Screen::Size().y};
}

}  // namespace

EventPump::EventPump(const Window& window) : _window(window) {
    // Otherwise every touch would arrive a second time, as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Gives the screen its size at once, without waiting for a first size event.
    FollowSize();
}

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded("window event", [&] { Handle(event); });
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        // This only raises a flag; the events queued behind it are still handled.
        case SDL_APP_TERMINATING: World::Get<Application>().quitRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release;
                feed(Input::MouseId, MousePosition(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: Input::Move(Input::MouseId, MousePosition(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Handle(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Handle(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        default: break;
    }
}

void EventPump::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: FollowSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
    }
}

void EventPump::Handle(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but they only steer the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // A finger that is already down keeps its slot, and so its pointer id, until it lifts.
    auto finger = std::find(_fingers.begin(), _fingers.end(), event.fingerId);
    if (finger == _fingers.end()) {
        // A finger that was down when `SetFocused` cleared the list is unknown now, and stays
        // ignored until it touches anew.
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        // The list grows only when no slot is free: if the second of three fingers lifts, the next
        // one to touch becomes pointer 1 again.
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = event.fingerId;
    }

    const int pointerId = static_cast<int>(finger - _fingers.begin());
    const Vector2 position = ScreenPosition(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        Input::Press(pointerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(pointerId, position);
    } else {
        Input::Release(pointerId, position);
        // Emptied, not erased: erasing would shift the pointer ids of the later fingers that are
        // still down.
        finger->reset();
    }
}

void EventPump::Handle(const SDL_KeyboardEvent& event) {
    if (const std::optional<Key> key = KeyOf(event.keysym.sym)) Input::SetKey(*key, event.state == SDL_PRESSED);
}

void EventPump::FollowSize() {
    const auto [width, height] = _window.DrawableSize();
    Screen::Resize(width, height);
}

void EventPump::SetFocused(bool focused) {
    // `exchange` stores the new state and returns the old one, so a repeated event ends here.
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) {
        // Releases may not arrive without the focus. Pointers and slots are dropped together,
        // before listeners are told; a slot left behind would stay taken and push later fingers to
        // higher ids.
        Input::CancelPointers();
        _fingers.clear();
    }
    World::Get<Application>().onFocus(focused);
}

void EventPump::SetPaused(bool paused) {
    // Minimising and going to the background share one flag, so both together report a single
    // pause.
    if (std::exchange(_paused, paused) != paused) World::Get<Application>().onPause(paused);
}

Vector2 EventPump::MousePosition(int x, int y) const {
    // Mouse events use the window's units, which can differ from drawable pixels. Dividing by the
    // window's size evens that out: in a 400 by 800 window drawn at 800 by 1600, (100, 200)
    // becomes (200, 1200).
    const auto [width, height] = _window.Size();
    return ScreenPosition(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

}  // namespace Korvel::Host
