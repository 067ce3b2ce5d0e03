/*
 * Queues what the host reports and turns it into events and pollable state once per frame. The
 * static feeders only append to the queue; `Deliver` empties it in the input phase and hands each
 * entry to the matching `Apply`. Pointer actions are filtered against `_held`, then update the
 * primary pointer, and reach listeners last.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel {

using Kind = PointerAction::Kind;

Input::Input() {
    World::On(FramePhase::Input, Bind(this, &Input::Deliver));
}

void Input::Press(int pointerId, Vector2 position) {
    Feed(PointerAction{Kind::Press, pointerId, position});
}

void Input::Move(int pointerId, Vector2 position) {
    Feed(PointerAction{Kind::Move, pointerId, position});
}

void Input::Release(int pointerId, Vector2 position) {
    Feed(PointerAction{Kind::Release, pointerId, position});
}

void Input::CancelPointers() {
    Feed(CancelAll{});
}

void Input::Scroll(float notches) {
    Feed(Wheel{notches});
}

void Input::Type(std::string utf8) {
    Feed(std::move(utf8));
}

void Input::SetKey(Key key, bool down) {
    Feed(KeyChange{key, down});
}

Vector2 Input::PointerPosition() {
    return World::Get<Input>()._primaryPosition;
}

bool Input::IsPointerHeld() {
    return World::Get<Input>()._primaryHeld;
}

bool Input::WasPointerPressed() {
    return World::Get<Input>()._primaryPressed;
}

bool Input::WasPointerReleased() {
    return World::Get<Input>()._primaryReleased;
}

int Input::PointerPressCount() {
    return World::Get<Input>()._primaryPresses;
}

bool Input::IsKeyHeld(Key key) {
    return World::Get<Input>()._keys.test(static_cast<std::size_t>(key));
}

void Input::Feed(Entry entry) {
    World::Get<Input>()._queue.push_back(std::move(entry));
}

void Input::Deliver() {
    // The pressed and released flags last from one delivery to the next; a quick tap can set both
    // in one frame.
    _primaryPressed = _primaryReleased = false;
    // The queue is taken out first, so whatever a listener feeds during delivery waits for the
    // next frame.
    for (const Entry& entry : std::exchange(_queue, {})) {
        Guarded("Input", [&] { std::visit([this](const auto& each) { Apply(each); }, entry); });
    }
}

void Input::Apply(const PointerAction& action) {
    const auto held = std::ranges::find(_held, action.pointerId, &PointerAction::pointerId);
    const bool wasHeld = held != _held.end();
    const bool lifts = action.kind == Kind::Release || action.kind == Kind::Cancel;
    // A second press of a held pointer is dropped, and so is a release or cancel of one that isn't
    // held. Moves always pass.
    if (wasHeld ? action.kind == Kind::Press : lifts) return;

    // Must run before `_held` changes, because it picks the primary pointer by whether anything
    // was held beforehand.
    FollowPrimary(action);
    if (lifts) {
        _held.erase(held);
    } else if (wasHeld) {
        *held = action;
    } else if (action.kind == Kind::Press) {
        _held.push_back(action);
    }
    onPointer(action);
}

void Input::FollowPrimary(const PointerAction& action) {
    // While nothing is held, even a hovering pointer becomes primary. If fingers 1 and 2 go down
    // and 1 lifts, 1 stays primary and 2 is ignored here until it has lifted too.
    if (_held.empty()) _primaryId = action.pointerId;
    if (action.pointerId != _primaryId) return;

    _primaryPosition = action.position;
    if (action.kind == Kind::Move) return;
    _primaryHeld = action.kind == Kind::Press;
    (_primaryHeld ? _primaryPressed : _primaryReleased) = true;
    if (_primaryHeld) ++_primaryPresses;
}

// Each cancel takes the usual path, which erases the pointer from `_held` and so ends the loop.
// The latest finger to go down is lifted first.
void Input::Apply(CancelAll) {
    while (!_held.empty()) Apply(PointerAction{Kind::Cancel, _held.back().pointerId, _held.back().position});
}

void Input::Apply(Wheel wheel) {
    onScroll(wheel.notches);
}

void Input::Apply(const std::string& text) {
    onText(text);
}

void Input::Apply(KeyChange change) {
    _keys.set(static_cast<std::size_t>(change.key), change.down);
    if (change.down) onKeyDown(change.key);
}

}  // namespace Korvel
