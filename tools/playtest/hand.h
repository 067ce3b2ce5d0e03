#pragma once

#include <deque>

#include "engine/core/math/vector.h"

namespace Korvel::Playtest {

/// Touches the screen the way a finger does, through pointer events only: one gesture at a time, a step of it each
/// frame. Positions are pixels from the screen's bottom left corner.
class Hand {
public:
    /// Nothing is under way; a held finger counts as under way only while it moves.
    bool IsIdle() const { return _steps.empty(); }
    bool IsDown() const { return _down; }
    Vector2 Position() const { return _position; }

    /// Presses here, and lifts in the next frame.
    void Tap(Vector2 pixel);
    /// Presses, slides by `by` over `frames` frames, and lifts.
    void Swipe(Vector2 from, Vector2 by, int frames);
    /// Puts the finger down and leaves it there.
    void Press(Vector2 pixel);
    /// Slides a finger that is down by `by` within this frame.
    void Slide(Vector2 by);
    void Lift();
    /// Forgets the finger without an event, as when the system takes every pointer away.
    void Forget();

    /// Feeds this frame's step; call once before each frame.
    void Update();

private:
    enum class Kind { Press, Move, Release };
    struct Step {
        Kind kind = Kind::Press;
        Vector2 position;
    };

    void Feed(const Step& step);

    std::deque<Step> _steps;
    Vector2 _position;
    bool _down = false;
};

}  // namespace Korvel::Playtest
