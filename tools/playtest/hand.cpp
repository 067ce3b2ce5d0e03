/*
 * Queues whole gestures as steps and turns them into pointer events. `Tap`, `Swipe` and `Press`
 * only append; `Update` takes one step off the front and passes it to `Feed`, which sends the
 * event and keeps `_position` and `_down` matching it. `Slide` and `Lift` bypass the queue, so
 * they do nothing while a press is still waiting there.
 */
#include "playtest/hand.h"

#include "engine/input/input.h"

namespace Korvel::Playtest {
namespace {

/// The finger that every gesture uses; the mouse's, as a player with one hand would.
constexpr int FingerId = Input::MouseId;

}  // namespace

void Hand::Tap(Vector2 pixel) {
    _steps.push_back({Kind::Press, pixel});
    _steps.push_back({Kind::Release, pixel});
}

void Hand::Swipe(Vector2 from, Vector2 by, int frames) {
    _steps.push_back({Kind::Press, from});
    // Starts at 1 because the press covers `from`: 4 frames give moves at 1/4 to 4/4 of the way.
    for (int i = 1; i <= frames; ++i) {
        _steps.push_back({Kind::Move, Vector2::Lerp(from, from + by, static_cast<float>(i) / frames)});
    }
    _steps.push_back({Kind::Release, from + by});
}

void Hand::Press(Vector2 pixel) {
    _steps.push_back({Kind::Press, pixel});
}

void Hand::Slide(Vector2 by) {
    if (_down) Feed({Kind::Move, _position + by});
}

void Hand::Lift() {
    if (_down) Feed({Kind::Release, _position});
}

void Hand::Forget() {
    _steps.clear();
    _down = false;
}

void Hand::Update() {
    if (_steps.empty()) return;
    const Step step = _steps.front();
    _steps.pop_front();
    Feed(step);
}

void Hand::Feed(const Step& step) {
    _position = step.position;
    switch (step.kind) {
        case Kind::Press:
            if (_down) Input::Release(FingerId, _position);
            Input::Press(FingerId, _position);
            _down = true;
            break;
        case Kind::Move: Input::Move(FingerId, _position); break;
        case Kind::Release:
            Input::Release(FingerId, _position);
            _down = false;
            break;
    }
}

}  // namespace Korvel::Playtest
