/*
 * Runs melee combos and dashes as timed sequences that switch on a trigger collider during part 1
 * and deal damage through it. TryEnable starts a sequence, and UpdateModule advances it each step
 * and switches the trigger when the part changes. Contacts arrive separately in TriggerBegan2D,
 * pass EnemyBehind and end in Hit. Those callbacks aren't told who attacks, so they rely on the
 * _character stored at the start. A trigger must have gone through PrepareTrigger before its
 * contacts reach the module.
 */
#include "kits/platformer/combat/a_attack_module.h"

#include "animation/a_animation.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer::Character {

void AAttackModule::Describe(Fields<AAttackModule>& fields) {
    fields.Add("damageMultiplayer", &AAttackModule::damageMultiplayer);
}

void AAttackModule::PrepareTrigger(const Ref<Collider2D>& trigger) {
    if (!trigger) return;
    SceneObject& object = trigger->GetSceneObject();
    Ref<Trigger2DCallbacks> relay = object.GetComponent<Trigger2DCallbacks>();
    // An existing relay is reused and has a single listener, so the module prepared last receives
    // the contacts of this object.
    if (!relay) relay = object.AddComponent<Trigger2DCallbacks>();
    relay->listener = Ref<Trigger2DListener>(this);
    // Off until an attack reaches its hitting part, so merely touching an enemy does no damage.
    trigger->SetEnabled(false);
}

void AAttackModule::SetTriggerEnabled(const Ref<Collider2D>& trigger, bool enabled) {
    if (trigger) trigger->SetEnabled(enabled);
}

Ref<Character2D> AAttackModule::EnemyBehind(const Character2D& attacker, const Collider2D& other) {
    // Only solid colliders are hit: a sensing box of the target's (its AI's, say) stretches far beyond its body.
    if (other.IsTrigger()) return nullptr;
    const Ref<Character2D> target = Character2D::FromCollider(other);
    return target && attacker.IsEnemy(*target) ? target : nullptr;
}

void AAttackModule::Hit(Character2D& attacker, Character2D& target, float damage, const CharacterEffectGroup& effects) {
    DamageData data(damage, attacker.PhysicalCenter());
    // The effects run before the damage lands, while the target is still in its state from before
    // the hit.
    effects.ApplyEffect(attacker, target, data);
    attacker.Attack(target, data);
}

// --- Melee ---

void MeleeAttack::AttackSetup::Describe(Fields<AttackSetup>& fields) {
    fields.Add("trigger", &AttackSetup::trigger)
        .Add("times", &AttackSetup::times)
        .Add("characterEffect", &AttackSetup::characterEffect);
}

void MeleeAttack::Describe(Fields<MeleeAttack>& fields) {
    fields.Base<AAttackModule>()
        .Add("damage", &MeleeAttack::damage)
        .Add("attacks", &MeleeAttack::attacks)
        .Add("enableWalkAnimation", &MeleeAttack::enableWalkAnimation)
        .Add("moveInputDecay", &MeleeAttack::moveInputDecay)
        .Add("gravityScale", &MeleeAttack::gravityScale)
        .Add("startSpeedMultiplayer", &MeleeAttack::startSpeedMultiplayer)
        .Add("restoreSpeedRate", &MeleeAttack::restoreSpeedRate)
        .Add("comboResetTime", &MeleeAttack::comboResetTime);
}

void MeleeAttack::OnCreate() {
    for (const AttackSetup& setup : attacks) PrepareTrigger(setup.trigger);
}

// Assumes that each step of the full combo hits once: three steps of 0.5 seconds at damage 10 give
// 30 / 1.5 = 20.
float MeleeAttack::DPS() const {
    float time = 0;
    for (const AttackSetup& setup : attacks) time += setup.times.TotalTime();
    return static_cast<float>(attacks.size()) * damage / time;
}

bool MeleeAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    // Otherwise the combo resumes at the step FinishStep left. With a comboResetTime of 0.5 and a
    // step that ended at 10.0, a start at 10.4 continues and one at 10.6 begins again.
    if (Time::FixedNow() > _lastAttackEnd + comboResetTime) _currentAttack = 0;
    _pressCount = -1;  // The press that started the attack is counted by the first update.
    StartStep(character);
    return true;
}

void MeleeAttack::StartStep(Character2D& character) {
    attacks.at(_currentAttack).times.Start(enableWalkAnimation ? 1 : 0, *character.Animation(), _updater);
    // Taken before the scaling, because the end of the step gives back a share of the original
    // velocity. From speed 4 with startSpeedMultiplayer 0.5 the step runs at 2; a restoreSpeedRate
    // of 0.5 then adds 2, back to 4 if nothing else changed it.
    _startSpeed = character.CurrentVelocity();
    if (startSpeedMultiplayer != 1) character.SetCurrentVelocity(_startSpeed * startSpeedMultiplayer);
    _moveInput = character.Input().MoveInput * startSpeedMultiplayer;
    _character = character;
}

bool MeleeAttack::UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) {
    if (button.Down()) ++_pressCount;
    state.walkMode = enableWalkAnimation ? WalkMode::Normal : WalkMode::NoAnimation;
    // Replaces the input written by the control modules with a fading copy of the one at the
    // start: a decay of 0.1 turns 1 into 0.9, then 0.81. Jumping is suppressed too. At 0 the live
    // input stays in force.
    if (moveInputDecay != 0) {
        _moveInput *= 1 - moveInputDecay;
        character.Input().MoveInput = _moveInput;
        character.Input().Jump.SetValue(false);
    }
    const AttackSetup& setup = attacks.at(_currentAttack);
    bool changed = false;
    if (setup.times.Update(*character.Animation(), _updater, changed)) {
        if (gravityScale != 1) {
            // The body already falls by its own scale, so only the difference is added. With mass
            // 2, body scale 3 and a wanted scale of 1, the force is -4 times gravity, which leaves
            // a net scale of 1.
            character.AddForce(Physics2D::Gravity() * ((gravityScale - character.GravityScale()) * character.Mass()));
        }
        if (changed) {
            character.WakeRigidbody();
            SetTriggerEnabled(setup.trigger, _updater.currentIndex == 1);
        }
        return true;
    }
    if (restoreSpeedRate != 0)
        character.SetCurrentVelocity(character.CurrentVelocity() + _startSpeed * restoreSpeedRate);
    // Must precede FinishStep, which moves _currentAttack on to the next step.
    SetTriggerEnabled(setup.trigger, false);
    return FinishStep(character);
}

bool MeleeAttack::FinishStep(Character2D& character) {
    _lastAttackEnd = Time::FixedNow();
    if (++_currentAttack >= static_cast<int>(attacks.size())) {
        _currentAttack = 0;
        return false;
    }
    // The starting press raises the count from -1 to 0, so going on takes at least one more. Three
    // presses in the first step leave 2, enough to run two further steps. Without a spare press
    // the state ends, but _currentAttack stays advanced for the next TryEnable.
    if (_pressCount <= 0) return false;
    --_pressCount;
    StartStep(character);
    return true;
}

void MeleeAttack::Interrupted(Character2D&) {
    // Only the current step's trigger can be on, and UpdateModule won't get to switch it off.
    if (_currentAttack < static_cast<int>(attacks.size())) SetTriggerEnabled(attacks[_currentAttack].trigger, false);
}

void MeleeAttack::TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) {
    if (!_character || _currentAttack >= static_cast<int>(attacks.size())) return;
    if (const Ref<Character2D> target = EnemyBehind(*_character, other)) {
        Hit(*_character, *target, damage, attacks[_currentAttack].characterEffect);
    }
}

// --- Dash ---

void DashAttack::Describe(Fields<DashAttack>& fields) {
    fields.Base<AAttackModule>()
        .Add("sequence", &DashAttack::sequence)
        .Add("damage", &DashAttack::damage)
        .Add("stopOnDamage", &DashAttack::stopOnDamage)
        .Add("distance", &DashAttack::distance)
        .Add("trigger", &DashAttack::trigger)
        .Add("hitEffect", &DashAttack::hitEffect);
}

bool DashAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    sequence.Start(0, *character.Animation(), _updater);
    _character = character;
    return true;
}

bool DashAttack::UpdateModule(Character2D& character, CharacterInput::Button, CharacterState& state) {
    state.walkMode = WalkMode::NoAnimation;
    // Cleared each step, before the move modules run, so that they don't steer against the dash.
    character.Input().MoveInput = {};
    bool changed = false;
    if (!sequence.Update(*character.Animation(), _updater, changed)) {
        SetTriggerEnabled(trigger, false);
        return false;
    }
    const float speedX = character.CurrentVelocity().x;
    if (changed) {
        SetTriggerEnabled(trigger, _updater.currentIndex == 1);
        // Entering part 2 cancels the horizontal speed in one impulse and leaves the vertical
        // speed alone.
        if (_updater.currentIndex == 2) character.AddForce({-speedX * character.Mass(), 0}, ForceMode::Impulse);
    }
    if (_updater.currentIndex == 1) {
        const float facing = character.Direction() < 0 ? -1.0f : 1.0f;
        // The speed that covers the distance within part 1: 3 units in 0.2 seconds need 15. At a
        // current speed of 5 and mass 2, the impulse is 20. Correcting it every step holds the
        // speed against drag, and the duration must not be 0.
        const float wanted = facing * distance / sequence.divisions.at(1).duration;
        character.AddForce({(wanted - speedX) * character.Mass(), 0}, ForceMode::Impulse);
    }
    return true;
}

void DashAttack::TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) {
    if (!_character) return;
    if (const Ref<Character2D> target = EnemyBehind(*_character, other)) {
        Hit(*_character, *target, damage, hitEffect);
        // The trigger isn't switched off here but in UpdateModule, once the sequence reports the
        // change.
        if (stopOnDamage) _updater.FinishCurrentState();
    }
}

}  // namespace Korvel::Platformer::Character
