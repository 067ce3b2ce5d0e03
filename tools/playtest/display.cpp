#include "playtest/display.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace Korvel::Playtest {
namespace {

Host::Window SurfaceFor(const Settings& settings) {
    if (settings.draw) return Host::Window::Open("Zorvex play-test", settings.game.size);
    return Host::Window::Offscreen(settings.game.size);
}

}  // namespace

bool Display::IsWanted(const Settings& settings) {
    return settings.draw || !settings.shots.empty();
}

Display::Display(const Settings& settings) : _settings(settings), _surface(SurfaceFor(settings)) {
    // A window shrunk to fit a small display would show only a corner of each frame, and cost less to draw.
    if (const auto [width, height] = _surface.DrawableSize();
        width != settings.game.size.width || height != settings.game.size.height) {
        throw std::runtime_error(fmt::format("The display has no room for a window of {}x{}: it came out {}x{}.",
                                             settings.game.size.width, settings.game.size.height, width, height));
    }
    if (!settings.shots.empty()) std::filesystem::create_directories(settings.shots);
}

std::optional<Host::RenderStats> Display::Draw() {
    const bool shotDue = IsShotDue();
    if (!_settings.draw && !shotDue) return std::nullopt;
    const Host::RenderStats stats = _renderer.Draw();
    _drawn = true;
    if (shotDue) Save();
    // The few frames saved as pictures say nothing of a level's drawing as a whole.
    if (!_settings.draw) return std::nullopt;
    return stats;
}

void Display::Present() {
    if (_settings.draw && std::exchange(_drawn, false)) _surface.Present();
}

void Display::SaveLast() {
    if (_settings.shots.empty() || _savedFrame == Time::FrameCount()) return;
    _renderer.Draw();
    Save();
}

void Display::Save() {
    _savedFrame = Time::FrameCount();
    _surface.Capture().SavePng(_settings.shots / fmt::format("frame-{:06}.png", _savedFrame));
}

bool Display::IsShotDue() const {
    if (_settings.shots.empty()) return false;
    // The last frame, however the run ends, is saved by `SaveLast`.
    return _settings.shotEvery > 0 && Time::FrameCount() % _settings.shotEvery == 0;
}

}  // namespace Korvel::Playtest
