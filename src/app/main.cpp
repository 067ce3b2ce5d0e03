/*
 * Runs the game in a window. Main parses the options and picks a data directory, then PlayInWindow
 * opens the window, creates the runtime, attaches the devices, starts the scene and loops over
 * frames until the game or a signal asks to quit.
 */
#include "app/runtime.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "host/directories.h"
#include "host/event_pump.h"
#include "host/frame_pacer.h"
#include "host/gl/compute_device.h"
#include "host/gl/frame_renderer.h"
#include "host/quit_signals.h"
#include "host/rumble.h"
#include "host/speakers.h"

namespace Korvel::App {
namespace {

// Also passed to UserDataDirectory for the default data folder, so it is more than a caption.
constexpr const char* Title = "Zorvex";
/// How often a minimised game looks for events.
constexpr int PausedFrameRate = 10;

/// For a device that the game can do without.
void ConnectIfPresent(FunctionRef<void()> connect) {
    // Catches SdlError alone; any other exception goes on to main and ends the program.
    try {
        connect();
    } catch (const Host::SdlError& absence) {
        Log::Info("{}", absence.what());
    }
}

void PlayInWindow(const Options& options) {
    const Host::QuitSignals signals;
    Host::Window window = Host::Window::Open(Title, options.size);
    Host::FrameRenderer renderer;

    // Declared after the window and renderer, so it is destroyed before them: the quit notice and
    // the world's teardown happen while both still exist. The devices below need the world that it
    // holds.
    Runtime runtime(options);
    Host::EventPump events(window);
    World::Provide<IComputeDevice>(std::make_shared<Host::Gl::ComputeDevice>());
    Screen::SetRefreshRate(window.RefreshRate());
    ConnectIfPresent([] { World::Provide<ISoundDevice>(std::make_shared<Host::Speakers>()); });
    ConnectIfPresent([] { World::Get<Haptics>().device = std::make_shared<Host::Rumble>(); });
    World::On(FramePhase::Drawing, Unbound([&] { renderer.Draw(); }));
    runtime.Start();

    Host::FramePacer pacer;
    while (!runtime.IsQuitRequested() && !signals.Received()) {
        const float seconds =
            pacer.WaitForFrame(events.IsPaused() ? PausedFrameRate : World::Get<Application>().targetFrameRate);
        events.Pump();
        // While paused the world isn't stepped and nothing is presented, so the seconds measured
        // for that frame are dropped.
        if (events.IsPaused()) continue;
        runtime.Step(seconds);
        window.Present();
    }
}

}  // namespace
}  // namespace Korvel::App

// The handler covers the whole body, so by the time an error is logged the window and runtime have
// already been destroyed.
int main(int argc, char** argv) try {
    using namespace Korvel;

    App::Options options;
    if (const auto exitCode = options.Parse(argc, argv, "Run, shoot, charge up.", [](CLI::App&) {})) return *exitCode;
    if (options.dataDirectory.empty()) options.dataDirectory = Host::UserDataDirectory(App::Title);
    App::PlayInWindow(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Korvel::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
