#pragma once

#include <memory>
#include <string>

#include "host/sdl_subsystem.h"
#include "host/snapshot.h"

struct SDL_Window;

namespace Korvel::Host {

struct Extent {
    int width = 0;
    int height = 0;
};

/// A surface with an OpenGL ES 3.1 context, which is current for as long as the window lives.
class Window {
public:
    /// A resizable window on the user's display, shrunk if it wouldn't fit there. Throws when there is no display.
    static Window Open(const std::string& title, Extent size);
    /// A surface of a fixed size that needs no display.
    static Window Offscreen(Extent size);

    /// In the units of pointer events.
    Extent Size() const;
    /// In pixels, of which a dense display has more.
    Extent DrawableSize() const;
    /// Frames a second of the display that shows it; 0 when unknown.
    int RefreshRate() const;

    /// Shows what was drawn.
    void Present();
    /// What was drawn since the last `Present`.
    Snapshot Capture() const;

private:
    enum class Kind { OnDisplay, Offscreen };

    Window(Kind kind, const std::string& title, Extent size);

    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Korvel::Host
