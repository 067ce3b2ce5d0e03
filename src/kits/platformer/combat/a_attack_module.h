#pragma once

#include <vector>

#include "animation/animation_spliter.h"
#include "foundation/relays/contact_relays_2d.h"
#include "kits/platformer/character/character_modules.h"
#include "kits/platformer/effects/character_effect.h"

namespace Korvel::Platformer::Character {

/// A state module that plays a split animation and acts as its divisions change.
class AAttackModule : public Behaviour, public IStateModule, public Trigger2DListener {
public:
    static void Describe(Fields<AAttackModule>& fields);

    virtual float DPS() const = 0;
    virtual int DamageCount() const = 0;
    virtual float GetDamage(int index) const = 0;
    virtual void SetDamage(int index, float value) = 0;

    int ActionCount() const override { return 1; }
    void Attached(Character2D&) override {}
    void Deattached() override {}
    void TriggerEnded2D(Trigger2DCallbacks&, Collider2D&) override {}

    float damageMultiplayer = 1;  ///< Kept for configuration; the stock attacks don't apply it.

protected:
    /// Makes `trigger` report to this attack, and switches it off. A hit trigger sits on an object of its own.
    void PrepareTrigger(const Ref<Collider2D>& trigger);
    static void SetTriggerEnabled(const Ref<Collider2D>& trigger, bool enabled);
    /// The enemy of `attacker` behind a solid collider, if there is one.
    static Ref<Character2D> EnemyBehind(const Character2D& attacker, const Collider2D& other);
    /// Builds the hit, runs the effects on it and deals it.
    static void Hit(Character2D& attacker, Character2D& target, float damage, const CharacterEffectGroup& effects);
};

/// A combo of swings, each with its own hit area. A press during a swing queues the next one; a press soon after a
/// swing ended goes on with the next.
class MeleeAttack final : public AAttackModule {
public:
    struct AttackSetup {
        static void Describe(Fields<AttackSetup>& fields);

        Ref<Collider2D> trigger;
        Animation::AnimationSpliter times;  ///< Division 1 is the one that hits.
        CharacterEffectGroup characterEffect;
    };

    static void Describe(Fields<MeleeAttack>& fields);

    float DPS() const override;
    int DamageCount() const override { return 1; }
    float GetDamage(int) const override { return damage; }
    void SetDamage(int, float value) override { damage = value; }

    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) override;
    void Interrupted(Character2D& character) override;
    void TriggerBegan2D(Trigger2DCallbacks& sender, Collider2D& other) override;

    int CurrentAttack() const { return _currentAttack; }

    float damage = 4;
    std::vector<AttackSetup> attacks;
    bool enableWalkAnimation = false;  ///< Plays the swing on track 1 over walking.
    float moveInputDecay = 0.1f;       ///< Per step; 0 leaves the move input alone.
    float gravityScale = 1;
    float startSpeedMultiplayer = 1;
    float restoreSpeedRate = 0;
    float comboResetTime = 0.3f;

protected:
    void OnCreate() override;

private:
    void StartStep(Character2D& character);
    /// False when the attack ends.
    bool FinishStep(Character2D& character);

    Vector3 _startSpeed;
    int _currentAttack = 0;
    Ref<Character2D> _character;
    Vector2 _moveInput;
    Animation::AnimationSpliter::Updater _updater;
    int _pressCount = 0;
    float _lastAttackEnd = -Math::Infinity;
};

/// A dash that covers `distance` in its division 1 and stops at the start of division 2.
class DashAttack final : public AAttackModule {
public:
    static void Describe(Fields<DashAttack>& fields);

    float DPS() const override { return damage / sequence.TotalTime(); }
    int DamageCount() const override { return 1; }
    float GetDamage(int) const override { return damage; }
    void SetDamage(int, float value) override { damage = value; }

    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) override;
    void Interrupted(Character2D&) override { SetTriggerEnabled(trigger, false); }
    void TriggerBegan2D(Trigger2DCallbacks& sender, Collider2D& other) override;

    Animation::AnimationSpliter sequence;
    float damage = 0;
    bool stopOnDamage = false;
    float distance = 0;
    Ref<Collider2D> trigger;
    CharacterEffectGroup hitEffect;

protected:
    void OnCreate() override { PrepareTrigger(trigger); }

private:
    Animation::AnimationSpliter::Updater _updater;
    Ref<Character2D> _character;
};

}  // namespace Korvel::Platformer::Character
