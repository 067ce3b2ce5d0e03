/*
 * Turns a hit into lost health, drained poise, a hurt or death animation and a knock-back.
 * HandleDamage decides whether the hit takes over the character. Once it has, UpdateModule blocks
 * movement each step until the animation remembered in _animState is over, then lets a living
 * character go and disables a dead one.
 */
#include "kits/platformer/character/damage_handler_state.h"

#include <cmath>
#include <stdexcept>

#include "animation/a_animation.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer::Character {

bool DamageHandlerState::TryEnable(Character2D&, CharacterInput::Button, int) {
    throw std::logic_error("For DamageHandlerState HandleDamage have to be called instead of this method.");
}

void GenericDamageHandler::Describe(Fields<GenericDamageHandler>& fields) {
    fields.Add("damageEffect", &GenericDamageHandler::damageEffect)
        .Add("takeDamageAnimation", &GenericDamageHandler::takeDamageAnimation)
        .Add("takeDamageAnimTime", &GenericDamageHandler::takeDamageAnimTime)
        .Add("dieAnimation", &GenericDamageHandler::dieAnimation)
        .Add("knockbackVelocity", &GenericDamageHandler::knockbackVelocity);
}

bool GenericDamageHandler::HandleDamage(Character2D& character, Korvel::Health& health, Poise& poise,
                                        const DamageData& damage) {
    // Poise is refilled on the first hit after full health, so drain from an earlier fight doesn't
    // carry over. It has to come before the health is lowered.
    if (health.Full()) poise.Reset();
    // A hit on a dead character changes nothing and can't restart the death animation.
    if (!health.Alive()) return false;
    health.SetCurrent(health.Current() - damage.damage);
    damageEffect.SpawnItemAtWorld(character.PhysicalCenter(), character.GetTransform().Parent());

    const Ref<Animation::AAnimation>& animation = character.Animation();
    if (health.Alive()) {
        // An infinite multiplier always breaks the poise, even for a hit that does no damage.
        const float poiseDamage = damage.damage == 0 && std::isinf(damage.poiseMultiplayer)
                                      ? Math::Infinity
                                      : damage.damage * damage.poiseMultiplayer;
        // With damage 5 and multiplier 2 the drain is 10. A poise of 12 survives that with 2 left,
        // so the hit costs health but neither animates nor pushes, and the current state goes on.
        if (!poise.DecreasePoise(poiseDamage)) return false;
        _animState = {};
        // A hurt time of 0 or less staggers for no time: there is nothing to play or to wait for.
        if (animation && takeDamageAnimTime > 0) {
            const Ref<Animation::AnimationState> state =
                animation->SetAnimation(animation->defaultTrack, takeDamageAnimation, false, 0);
            if (state) state->SetPlayDuration(takeDamageAnimTime);
            _animState = Animation::AnimationStateSafe(state);
        }
        Knockback(character, damage.knockbackMultiplayer, damage.damagePosition);
        return true;
    }
    if (animation) {
        _animState =
            Animation::AnimationStateSafe(animation->SetAnimation(animation->defaultTrack, dieAnimation, false, 0));
    }
    return true;
}

void GenericDamageHandler::Knockback(Character2D& owner, float forceMultiplayer, Vector3 damagePosition) const {
    // A speed of 0 leaves the velocity alone, so that a push given to the same hit stays in force.
    const float speed = knockbackVelocity * forceMultiplayer;
    if (speed == 0) return;
    // Pausing the move modules for 0.2 seconds keeps them from replacing the velocity set next.
    owner.JumpStart(0.2f);
    owner.SetCurrentVelocity({damagePosition.x >= owner.Position().x ? speed : -speed, 0, 0});
}

bool GenericDamageHandler::UpdateModule(Character2D& character, CharacterInput::Button, CharacterState& state) {
    state.walkMode = WalkMode::NoMoveOrAnimate;
    const Ref<Animation::AAnimation>& animation = character.Animation();
    if (animation && _animState.IsPlaying(*animation)) return true;
    _animState = {};
    // Returning false frees a survivor. A dead character gets true, so this stays its active
    // state.
    if (character.Alive()) return false;
    character.SetEnabled(false);
    return true;
}

}  // namespace Korvel::Platformer::Character
