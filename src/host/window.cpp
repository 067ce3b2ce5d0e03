/*
 * Opens an SDL window, visible or offscreen, with an OpenGL ES 3.1 context, and can read its
 * pixels back. Both factories go through one constructor, which starts SDL's video, refuses an
 * unrequested invisible driver, and then creates the window and its context, each step relying on
 * the one before.
 */
#include "host/window.h"

#include <algorithm>

#include <GLES3/gl31.h>
#include <SDL.h>

namespace Korvel::Host {
namespace {

constexpr const char* NoDisplay =
    "There is no display to open a window on. Start the game from a desktop session, or set DISPLAY";

/// With no display, SDL quietly settles for a driver that shows nothing. That is only right if it was asked for.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Shrinks both sides by the same factor and never enlarges. 1920 by 1080 in a usable area of 1280
// by 588 leaves 540 rows below the title bar, so the factor is 0.5 and the result 960 by 540.
Extent FitToDisplay(Extent size) {
    constexpr int TitleBarHeight = 48;
    SDL_Rect room{};
    // If the bounds are unknown or leave no height, the size stays as it is, which also keeps the
    // factor from reaching zero or below.
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= TitleBarHeight) return size;
    const double scale = std::min({1.0, 1.0 * room.w / size.width, 1.0 * (room.h - TitleBarHeight) / size.height});
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// SDL takes these attributes into account when it creates the window, so they have to be set
// before that.
void RequestGles31() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Window Window::Open(const std::string& title, Extent size) {
    return {Kind::OnDisplay, title, size};
}

Window Window::Offscreen(Extent size) {
    // This has to precede the constructor, which starts the video subsystem. The override priority
    // beats a driver named in the environment, and a set hint also satisfies
    // `FellBackOnInvisibleDriver`.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return {Kind::Offscreen, "", size};
}

Window::Window(Kind kind, const std::string& title, Extent size)
    : _video(SDL_INIT_VIDEO, NoDisplay), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (FellBackOnInvisibleDriver()) throw std::runtime_error(std::string(NoDisplay) + ".");

    std::uint32_t flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::OnDisplay) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FitToDisplay(size);
    }
    RequestGles31();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    if (!_window) throw SdlError("Cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw SdlError("Cannot start OpenGL ES 3.1");

    // Wait for the display, except with a frame that is already late, where the driver can tell.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Extent Window::Size() const {
    Extent size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

Extent Window::DrawableSize() const {
    Extent size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(_window.get(), &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

// OpenGL delivers the bottom row first, as `Snapshot` keeps it, and rows of four-byte pixels need
// no alignment padding. The read framebuffer stays bound to the window's own.
Snapshot Window::Capture() const {
    const auto [width, height] = DrawableSize();
    Snapshot snapshot{width, height, std::vector<Snapshot::Pixel>(static_cast<std::size_t>(width * height))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.pixels.data());
    return snapshot;
}

}  // namespace Korvel::Host
