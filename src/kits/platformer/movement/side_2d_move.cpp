/*
 * Each step refreshes the ground contact, pushes the body towards the speed that the input asks
 * for, and then picks the animation. The caller owns the contact and passes it in again, so its
 * old value tells both whether a lost ground may be tolerated and whether the character has just
 * landed.
 */
#include "kits/platformer/movement/side_2d_move.h"

#include <cmath>

#include "animation/a_animation.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer {

using Character::Character2D;
using Character::GroundContact;
using Character::WalkMode;

void Side2DMove::Describe(Fields<Side2DMove>& fields) {
    fields.Add("groundForce", &Side2DMove::groundForce)
        .Add("airForce", &Side2DMove::airForce)
        .Add("breakForce", &Side2DMove::breakForce)
        .Add("walkSpeed", &Side2DMove::walkSpeed)
        .Add("walkAnimMultiplayer", &Side2DMove::walkAnimMultiplayer)
        .Add("landingAnimation", &Side2DMove::landingAnimation)
        .Add("walkAnimation", &Side2DMove::walkAnimation);
}

void Side2DMove::Probe(Character2D& character, GroundContact& groundContact) {
    GroundContact probed;
    probed.ground = character.FindGround(probed.normal);
    // Walking over a seam may lose the ground for a step or two.
    const bool tolerated =
        groundContact.OnGround() && !probed.OnGround() && Time::FixedNow() - _lastGroundTime <= GroundToleranceTime;
    // Leaving _lastGroundTime alone measures the tolerance from the last real contact, so it
    // cannot renew itself.
    if (tolerated) return;
    groundContact = probed;
    if (groundContact.OnGround()) _lastGroundTime = Time::FixedNow();
}

bool Side2DMove::UpdateModule(Character2D& character, GroundContact& groundContact, WalkMode walkMode) {
    const bool wasOnGround = groundContact.OnGround();
    const Vector2 input = character.Input().MoveInput;
    const float speedX = character.CurrentVelocity().x;
    // A sleeping body without input keeps its last contact, with no probe and no force, but is
    // still animated.
    if (!(character.IsRigidbodySleeping() && input.SqrMagnitude() < 1e-10f)) {
        Probe(character, groundContact);
        if (walkMode == WalkMode::NoMoveOrAnimate) return true;
        const bool onGround = groundContact.OnGround();
        float limit = onGround ? groundForce : airForce;
        // Without input in the air the horizontal speed is kept; on the ground the target becomes
        // 0 and the body brakes.
        if (!onGround && input.x == 0) return true;
        character.SetDirection(input.x);
        if (limit <= 0) return true;
        const float target = input.x * walkSpeed;
        if (std::abs(target - speedX) > 1e-6f * std::max(std::abs(target), std::abs(speedX))) {
            if (target == 0 || target * speedX < 0) limit += breakForce;
            // The force that would reach the target in one step: with mass 1 and a step of 0.02 s,
            // going from 9.9 to 10 takes 5, while going from 0 to 10 would take 500 and is clamped
            // to the default 30.
            const float force = (target - speedX) * character.Mass() / Time::FixedDelta();
            character.AddForce({Math::Clamp(force, -limit, limit), 0});
        }
    } else if (walkMode == WalkMode::NoMoveOrAnimate) {
        return true;
    }
    if (walkMode == WalkMode::Normal && groundContact.OnGround()) Animate(character, wasOnGround, input.x, speedX);
    return true;
}

void Side2DMove::Animate(Character2D& character, bool wasOnGround, float inputX, float speedX) {
    const Ref<Animation::AAnimation>& animation = character.Animation();
    if (!animation) return;
    if (!wasOnGround && landingAnimation >= 0) {
        _landingAnimState = Animation::AnimationStateSafe(animation->PlayAnimation(landingAnimation, false));
    }
    // The landing clip plays out before idle or walk may replace it.
    if (_landingAnimState.IsPlaying(*animation)) return;
    const int wanted = inputX == 0 ? 0 : walkAnimation;
    const Ref<Animation::AnimationState> current = animation->GetCurrent(animation->defaultTrack);
    const Ref<Animation::AnimationState> state =
        current && current->animationId == wanted ? current : animation->PlayAnimation(wanted, true);
    // A walk speed of 0 plays the walk still rather than at an infinite rate.
    if (wanted != 0 && state) {
        // The rate follows the speed measured before this step's force: 5 at a walkSpeed of 10 and
        // a multiplier of 1 plays at half rate.
        state->SetSpeed(walkSpeed == 0 ? 0 : std::abs(speedX) * walkAnimMultiplayer / walkSpeed);
    }
}

}  // namespace Korvel::Platformer
