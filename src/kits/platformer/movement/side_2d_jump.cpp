/*
 * Starts a jump on a fresh button press and, while the button stays down, keeps pushing the
 * vertical speed up to a target that falls over time. Presses in the air use up a counter that the
 * caller owns, and _continueJump links one step to the next. The module also handles plain
 * falling, so the animation follows the vertical speed without any jump.
 */
#include "kits/platformer/movement/side_2d_jump.h"

#include <cmath>

#include "animation/a_animation.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer {

using Character::Character2D;
using Character::WalkMode;

void Side2DJump::Describe(Fields<Side2DJump>& fields) {
    fields.Add("jumpInputTime", &Side2DJump::jumpInputTime)
        .Add("jumpStartVelocity", &Side2DJump::jumpStartVelocity)
        .Add("jumpEndVelocity", &Side2DJump::jumpEndVelocity)
        .Add("maxJumpImpulse", &Side2DJump::maxJumpImpulse)
        .Add("airJumpCount", &Side2DJump::airJumpCount)
        .Add("jumpAnimation", &Side2DJump::jumpAnimation);
}

bool Side2DJump::UpdateModule(Character2D& character, int& usedAirJumps, WalkMode walkMode) {
    if (walkMode == WalkMode::NoMoveOrAnimate) return false;
    const bool onGround = character.OnGround();
    const CharacterInput::Button jump = character.Input().Jump;
    bool started = false;
    if (!jump) {
        _continueJump = false;
    } else if (_continueJump) {
        UpdateJump(character, false);
    } else if (jump.Down()) {
        if (onGround) {
            started = true;
        } else if (usedAirJumps < airJumpCount) {
            ++usedAirJumps;
            started = true;
        }
        if (started) StartJump(character);
    }
    const bool result = !onGround || started;
    if (result && walkMode == WalkMode::Normal && character.Animation()) {
        UpdateJumpAnim(character, jumpStartVelocity, jumpAnimation, character.Animation()->defaultTrack,
                       Math::Infinity);
    }
    return result;
}

void Side2DJump::StartJump(Character2D& character) {
    _continueJump = true;
    _jumpStartTime = Time::FixedNow();
    UpdateJump(character, true);
    character.JumpStart(0.2f);
}

void Side2DJump::UpdateJump(Character2D& character, bool firstTime) {
    const float elapsed = Time::FixedNow() - _jumpStartTime;
    const float progress = elapsed > jumpInputTime ? 1.0f : elapsed / jumpInputTime;
    // With the default values, 0.15 s into the hold progress is 0.5 and the wanted speed is 6 + (1
    // - 6) * 0.5 = 3.5.
    const float wanted = jumpStartVelocity + (jumpEndVelocity - jumpStartVelocity) * progress;
    const float speedY = character.CurrentVelocity().y;
    // Only a body slower than wanted is pushed; one already rising faster is never slowed down.
    if (wanted > speedY) {
        float change = wanted - speedY;
        // The first step is not capped, so an air jump cancels any falling speed at once: from -50
        // to 6 is a change of 56.
        if (!firstTime) change = std::min(change, maxJumpImpulse);
        character.AddForce({0, character.Mass() / Time::FixedDelta() * change});
    }
    _continueJump = elapsed <= jumpInputTime;
}

void Side2DJump::UpdateJumpAnim(Character2D& character, float jumpStartVelocity, int jumpAnimation, int track,
                                float limitAngularVelocity) {
    Animation::AAnimation& animation = *character.Animation();
    Ref<Animation::AnimationState> state = animation.GetCurrent(track);
    if (!state || state->animationId != jumpAnimation) {
        state = animation.SetAnimation(track, jumpAnimation, false, 0);
        if (!state) return;
        // The clip stands still by itself, because each call sets its time from the speed.
        state->SetSpeed(0);
    }
    // With a start velocity of 6, rising at 6 gives 0, the top of the jump 0.5 and falling at 6
    // gives 1. A body spinning at the limit or faster holds the middle frame.
    const float progress =
        std::abs(character.AngularVelocity()) < limitAngularVelocity
            ? Math::Clamp01((jumpStartVelocity - character.CurrentVelocity().y) / (2 * jumpStartVelocity))
            : 0.5f;
    state->SetTime(progress * state->Duration());
}

}  // namespace Korvel::Platformer
