#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "playtest/hand.h"
#include "playtest/settings.h"

namespace Korvel::UI {
class BaseMenu;
}

namespace Korvel::Playtest {

/// A scripted player. It reads the scene through `View`, and acts only through its hand, and for the monkey through
/// the host's focus notices.
class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;

    /// Decides this frame's touches; call it before each frame.
    void Act();

protected:
    /// Frames that a player leaves a screen alone after it opens, as someone reading it would.
    static constexpr int ReadingFrames = 12;

    virtual void Decide() = 0;
    /// Taps the way on from a screen that waits, once it has been up for a moment; with `buying`, first buys every
    /// upgrade on show that it can pay for. True when it tapped.
    bool GoOn(bool buying = false);

    Hand hand;

private:
    Ref<Korvel::UI::BaseMenu> _waitingMenu;
    int _waitedFrames = 0;
};

std::unique_ptr<ScriptedPlayer> MakePlayer(PlayerKind kind, std::int64_t seed);

}  // namespace Korvel::Playtest
