/*
 * Changes a hit before it is dealt, by running a list of effects over one shared DamageData. The
 * group draws a chance for each entry and hands the entry itself to its effect as the parameters,
 * so one effect asset can serve many entries with different values. Effects rewrite the damage
 * data, or act on the target directly through its velocity or a timed modifier.
 */
#include "kits/platformer/effects/character_effect.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/platformer/movement/side_2d_move.h"

namespace Korvel::Platformer::Character {

void CharacterEffect::Describe(Fields<CharacterEffect>& fields) {
    fields.Add("values", &CharacterEffect::values)
        .Add("probability", &CharacterEffect::probability)
        .Add("effect", &CharacterEffect::effect)
        .Add("visualEffect", &CharacterEffect::visualEffect);
}

void CharacterEffectGroup::Describe(Fields<CharacterEffectGroup>& fields) {
    fields.Add("effects", &CharacterEffectGroup::effects);
}

void CharacterEffectGroup::ApplyEffect(Character2D& thisCharacter, Character2D& target, DamageData& damageData) const {
    for (const CharacterEffect& entry : effects) {
        // A probability of 0.25 lets a draw of 0.1 through and stops one of 0.6.
        if (entry.probability < Random::Value()) continue;
        CharacterEffect copy = entry;
        if (copy.effect) copy.effect->ApplyEffect(thisCharacter, copy, target, damageData);
    }
}

void CriticEffect::ApplyEffect(Character2D& thisCharacter, const CharacterEffect& effect, Character2D& target,
                               DamageData& damageData) {
    // A damage of 4 with a value of 1.5 becomes 6. An entry without values gives a factor of 0,
    // which wipes out the damage.
    damageData.damage *= effect.Value(0);
    const Vector3 from = thisCharacter.PhysicalCenter();
    const Vector3 to = target.PhysicalCenter();
    CharacterEffect spawner = effect;
    const Ref<AReusableItem> item =
        spawner.visualEffect.SpawnItemAtWorld((from + to) / 2, thisCharacter.GetTransform().Parent());
    // Turns the item's right side from the attacker towards the target.
    if (item) item->GetTransform().SetRotation(Quaternion::FromToRotation(Vector3::Right(), to - from));
}

void KnockbackEffect::ApplyEffect(Character2D&, const CharacterEffect& effect, Character2D&, DamageData& damageData) {
    damageData.poiseMultiplayer = Math::Infinity;
    damageData.knockbackMultiplayer *= effect.Value(0);
}

void PushEffect::Describe(Fields<PushEffect>& fields) {
    fields.Add("mode", &PushEffect::mode);
}

void PushEffect::ApplyEffect(Character2D&, const CharacterEffect& effect, Character2D& target, DamageData& damageData) {
    damageData.poiseMultiplayer = Math::Infinity;
    // Zero holds against a KnockbackEffect earlier or later in the list, because that one only
    // multiplies.
    damageData.knockbackMultiplayer = 0;
    float power = effect.Value(0);
    // A power of 10 on a mass of 2 gives a speed of 5; as a speed it stays 10 for any mass.
    if (mode == Mode::PowerAsMomentum) power /= target.Mass();
    target.SetCurrentVelocity((target.PhysicalCenter() - damageData.damagePosition).Normalized() * power);
    target.JumpStart(0.2f);
}

void SlowEffect::ApplyEffect(Character2D&, const CharacterEffect& effect, Character2D& target, DamageData&) {
    // Passes itself as the description, whose FindMethods names the members to scale. With just
    // one value given, the factor is 0.
    target.AddPropertyModifier(Ref<IModifierDescription>(this), {effect.Value(0), effect.Value(1)});
}

std::vector<PropertyModifier::Property> SlowEffect::FindMethods(const Ref<Component>& target) {
    const Ref<Side2DMove> move = target ? target->GetComponentInChildren<Side2DMove>() : nullptr;
    // An empty list means that the slow has nothing to change on this target.
    if (!move) return {};
    const auto walkSpeed = PropertyModifier::Property::Named(move, "walkSpeed");
    return walkSpeed ? std::vector{*walkSpeed} : std::vector<PropertyModifier::Property>();
}

std::vector<PropertyModifier::Property> ColorEffect::FindMethods(const Ref<Component>&) {
    throw std::logic_error("ColorEffect has no properties to modify.");
}

}  // namespace Korvel::Platformer::Character
