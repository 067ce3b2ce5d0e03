#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "foundation/reuse/reusable_reference.h"
#include "kits/platformer/character/damage_data.h"
#include "kits/platformer/modifiers/modifier_manager.h"

namespace Korvel::Platformer::Character {

class Character2D;
struct CharacterEffect;

/// Acts on a hit before its damage is dealt: changes the damage, pushes the target, or slows it.
class ACharacterEffect : public Asset {
public:
    virtual void ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                             DamageData& damageData) = 0;
};

/// One effect with its parameters and the chance that it applies.
struct CharacterEffect {
    static void Describe(Fields<CharacterEffect>& fields);

    /// 0 when it has fewer.
    float Value(int index) const { return index < static_cast<int>(values.size()) ? values[index] : 0.0f; }

    std::vector<float> values;
    float probability = 0;  ///< From 0 to 1.
    Ref<ACharacterEffect> effect;
    ReusableReference visualEffect;
};

struct CharacterEffectGroup {
    static void Describe(Fields<CharacterEffectGroup>& fields);

    /// Each effect that its draw lets through, in order; later ones see what earlier ones changed.
    void ApplyEffect(Character2D& thisCharacter, Character2D& target, DamageData& damageData) const;
    bool Empty() const { return effects.empty(); }

    std::vector<CharacterEffect> effects;
};

/// Multiplies the damage by `values[0]`, with a visual effect between the two characters.
class CriticEffect final : public ACharacterEffect {
public:
    void ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
};

/// Always staggers, and scales the knock-back by `values[0]`.
class KnockbackEffect final : public ACharacterEffect {
public:
    void ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
};

/// Always staggers, and throws the target away from the hit at `values[0]`, in place of the knock-back.
class PushEffect final : public ACharacterEffect {
public:
    enum class Mode { PowerAsMomentum = 0, PowerAsSpeed = 1 };

    static void Describe(Fields<PushEffect>& fields);

    void ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;

    Mode mode = Mode::PowerAsMomentum;
};

/// Scales the target's walking speed by `values[1]` for `values[0]` seconds.
class SlowEffect final : public ACharacterEffect, public PropertyModifier::IModifierDescription {
public:
    void ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
    std::vector<PropertyModifier::Property> FindMethods(const Ref<Component>& target) override;
};

/// Marks a hit for a tint; changes nothing.
class ColorEffect final : public ACharacterEffect, public PropertyModifier::IModifierDescription {
public:
    void ApplyEffect(Character2D&, const CharacterEffect&, Character2D&, DamageData&) override {}
    /// Not available: throws.
    std::vector<PropertyModifier::Property> FindMethods(const Ref<Component>& target) override;
};

}  // namespace Korvel::Platformer::Character
