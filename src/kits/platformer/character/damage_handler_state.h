#pragma once

#include "animation/animation_state.h"
#include "foundation/reuse/reusable_reference.h"
#include "foundation/utilities/health.h"
#include "kits/platformer/character/character_modules.h"
#include "kits/platformer/character/damage_data.h"
#include "kits/platformer/character/poise.h"

namespace Korvel::Platformer::Character {

/// Takes over a character when it is hit. The character asks `HandleDamage`, never `TryEnable`.
class DamageHandlerState : public Behaviour, public IStateModule {
public:
    /// True makes it the character's active state.
    virtual bool HandleDamage(Character2D& character, Korvel::Health& health, Poise& poise,
                              const DamageData& damage) = 0;

    /// Always throws: a damage handler is entered through `HandleDamage`.
    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) final;
    int ActionCount() const final { return 0; }
    void Attached(Character2D&) override {}
    void Deattached() override {}
};

/// The stock damage handler: a hit effect, a hurt animation and knock-back when the poise breaks, and a death
/// animation.
class GenericDamageHandler final : public DamageHandlerState {
public:
    static void Describe(Fields<GenericDamageHandler>& fields);

    bool HandleDamage(Character2D& character, Korvel::Health& health, Poise& poise, const DamageData& damage) override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) override;
    void Interrupted(Character2D&) override {}
    /// Pushes the character away from `damagePosition` at `knockbackVelocity` times the multiplier.
    void Knockback(Character2D& owner, float forceMultiplayer, Vector3 damagePosition) const;

    ReusableReference damageEffect;
    int takeDamageAnimation = 0;
    float takeDamageAnimTime = 0.25f;  ///< Seconds the hurt animation lasts; 0 or less for none.
    int dieAnimation = 0;
    float knockbackVelocity = 0;  ///< 0 for none.

private:
    Animation::AnimationStateSafe _animState;
};

}  // namespace Korvel::Platformer::Character
