#pragma once

#include "app/options.h"
#include "engine/core/world.h"

namespace Korvel::App {

/// One run of the game, from boot to quit, whoever drives its frames. Devices are the caller's to add.
class Runtime {
public:
    /// Makes the world, with its assets, the start scene's data directory and services. Throws when the assets or the
    /// remote values named by the options are unusable.
    explicit Runtime(const Options& options);
    /// Delivers the quit notice before anything is torn down.
    ~Runtime();

    /// Loads the start scene. Set up clock, seed and devices before this. Throws `AssetError`.
    void Start();
    void Step(float seconds) { _world.Step(seconds); }
    bool IsQuitRequested() const;

private:
    World _world;
    std::string _scene;
};

}  // namespace Korvel::App
