#pragma once

// What the game context asks of the objects that it starts.

namespace Korvel::Core {

class BaseGameContext;

/// On the root of the menu-manager template: takes over once start-up has loaded everything.
class IMenuManager {
public:
    virtual ~IMenuManager() = default;
    /// Sets up the menus and the first level. Sets `testMode` to whether the scene runs a preset test level.
    virtual void StartGame(BaseGameContext& context, bool& testMode) = 0;
};

class IAudioControl {
public:
    virtual ~IAudioControl() = default;
    /// Applies the saved volumes; the progress is ready by now.
    virtual void Initialize(BaseGameContext& context) = 0;
};

/// On the root of a start-up object: meets the context as soon as that object has loaded.
class IGameContextExtension {
public:
    virtual ~IGameContextExtension() = default;
    virtual void Init(BaseGameContext& context) = 0;
};

}  // namespace Korvel::Core
