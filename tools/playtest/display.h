#pragma once

#include <optional>

#include "host/gl/frame_renderer.h"
#include "host/window.h"
#include "playtest/settings.h"

namespace Korvel::Playtest {

/// The real renderer and the surface it draws on. With `--draw` it draws every frame into a window, as the game does;
/// otherwise only the frames saved as pictures, off-screen. Pictures are "frame-000120.png" and so on.
class Display {
public:
    /// Whether the settings ask for anything to be drawn.
    static bool IsWanted(const Settings& settings);

    explicit Display(const Settings& settings);

    /// Call it in the frame's drawing phase. Gives what the frame asked of the graphics device, if all frames are
    /// drawn.
    std::optional<Host::RenderStats> Draw();
    /// Shows what was drawn, in a window.
    void Present();
    /// Saves the frame last stepped as a picture, when pictures are asked for and it has none yet: however the run
    /// ends, its last picture shows where it stopped.
    void SaveLast();

private:
    bool IsShotDue() const;
    void Save();

    const Settings& _settings;
    Host::Window _surface;
    Host::FrameRenderer _renderer;
    bool _drawn = false;  ///< Since the last `Present`.
    int _savedFrame = -1;
};

}  // namespace Korvel::Playtest
