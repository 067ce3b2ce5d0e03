/*
 * Checks timed changes to a character's properties and the effects that a hit applies. Modifiers
 * go through the character, which asks a description for the members to change, scales them and
 * restores them as time runs out. Effects take attacker, target and damage data, and either change
 * the damage in place or act on the target, as a push or a slow does. The walk speed of 10 is the
 * base that the expected values start from.
 */
#include "kits/platformer/effects/character_effect.h"
#include "kits/platformer/modifiers/modifier_manager.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "kits/platformer/platformer_world.h"

namespace Korvel::Platformer::Character {
namespace {

using PropertyModifier::IModifierDescription;
using PropertyModifier::Property;

class ModifiersAndEffectsTest : public Testing::PlatformerWorld {
protected:
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    // Refers to a component of `character`, so it has to be declared after it.
    Side2DMove& move = *character.GetComponent<Side2DMove>();
};

/// Scales the walk speed, like a slow, under a key of its own.
class WalkSpeed final : public Asset, public IModifierDescription {
public:
    // An empty list is a valid answer: the modifier then changes nothing but still has its time to
    // run.
    std::vector<Property> FindMethods(const Ref<Component>& target) override {
        if (!hasMember) return {};
        return {*Property::Named(target->GetComponent<Side2DMove>(), "walkSpeed")};
    }
    bool hasMember = true;
};

TEST_F(ModifiersAndEffectsTest, ModifiersMultiplyAndRunOutOneAtATime) {
    // The character is handed a reference made from the raw pointer, so this shared pointer keeps
    // the description alive for the whole test.
    const auto slow = std::make_shared<WalkSpeed>();
    // The pair is a time in seconds and a factor. Both together give 10 * 0.5 * 0.8 = 4.
    character.AddPropertyModifier(Ref<IModifierDescription>(slow.get()), {1, 0.5f});
    character.AddPropertyModifier(Ref<IModifierDescription>(slow.get()), {3, 0.8f});
    EXPECT_FLOAT_EQ(move.walkSpeed, 4);

    // Another description on the same member keeps the true base value.
    const auto other = std::make_shared<WalkSpeed>();
    character.AddPropertyModifier(Ref<IModifierDescription>(other.get()), {2, 2});
    EXPECT_FLOAT_EQ(move.walkSpeed, 8);

    // The times run side by side. After 1.05 s the 0.5 is gone, leaving 10 * 0.8 * 2 = 16; after
    // 2.05 s the 2 is gone, leaving 8; after 3.05 s the base of 10 is back.
    RunPhysicsFor(1.05f);
    EXPECT_FLOAT_EQ(move.walkSpeed, 16);
    RunPhysicsFor(1);
    EXPECT_FLOAT_EQ(move.walkSpeed, 8);
    RunPhysicsFor(1);
    EXPECT_FLOAT_EQ(move.walkSpeed, 10);
}

TEST_F(ModifiersAndEffectsTest, ResetRestoresAndModifiersWithoutMembersStillRunOut) {
    const auto slow = std::make_shared<WalkSpeed>();
    const auto empty = std::make_shared<WalkSpeed>();
    empty->hasMember = false;
    // Its factor of 0.1 must not show anywhere, so the speed below is 5 from the other modifier
    // alone.
    character.AddPropertyModifier(Ref<IModifierDescription>(empty.get()), {0.5f, 0.1f});
    character.AddPropertyModifier(Ref<IModifierDescription>(slow.get()), {1, 0.5f});
    EXPECT_FLOAT_EQ(move.walkSpeed, 5);
    RunPhysicsFor(1.1f);
    EXPECT_FLOAT_EQ(move.walkSpeed, 10) << "The empty one ran out first, then the slow.";

    // Lasts 5 s and no time passes before the check, so only the reset can bring the speed back.
    character.AddPropertyModifier(Ref<IModifierDescription>(slow.get()), {5, 0.5f});
    character.Reset(character.GetGameSetup(), 0);
    EXPECT_FLOAT_EQ(move.walkSpeed, 10);
}

TEST_F(ModifiersAndEffectsTest, EffectsApplyInOrderByTheirChance) {
    Character2D& target = SpawnCharacter({2, 0.01f, 0});
    const auto critic = std::make_shared<CriticEffect>();
    const auto knockback = std::make_shared<KnockbackEffect>();
    // The entries share one damage object: 4 * 2 * 1.5 = 12. The knockback entry sets its own
    // multiplier, and the one with probability 0 must never apply, or the damage would be 1200.
    CharacterEffectGroup group{{{.values = {2}, .probability = 1, .effect = Ref<ACharacterEffect>(critic.get())},
                                {.values = {1.5f}, .probability = 1, .effect = Ref<ACharacterEffect>(critic.get())},
                                {.values = {3}, .probability = 1, .effect = Ref<ACharacterEffect>(knockback.get())},
                                {.values = {100}, .probability = 0, .effect = Ref<ACharacterEffect>(critic.get())}}};
    DamageData damage(4, {});
    group.ApplyEffect(character, target, damage);
    EXPECT_FLOAT_EQ(damage.damage, 12);
    EXPECT_EQ(damage.poiseMultiplayer, Math::Infinity);
    EXPECT_FLOAT_EQ(damage.knockbackMultiplayer, 3);
}

TEST_F(ModifiersAndEffectsTest, APushThrowsTheTargetAwayAndASlowFindsItsWalk) {
    Character2D& target = SpawnCharacter({2, 0.01f, 0});
    const auto push = std::make_shared<PushEffect>();
    push->mode = PushEffect::Mode::PowerAsSpeed;
    CharacterEffect entry{.values = {6}, .probability = 1, .effect = Ref<ACharacterEffect>(push.get())};
    // The hit comes from 1 unit left of the target's centre, so the push goes right. In this mode
    // the value 6 is the speed itself.
    DamageData damage(1, target.PhysicalCenter() - Vector3(1, 0, 0));
    push->ApplyEffect(character, entry, target, damage);
    EXPECT_NEAR(target.CurrentVelocity().x, 6, 1e-5f);
    EXPECT_EQ(damage.knockbackMultiplayer, 0);

    // From the target's very centre there is no direction, and the target stays still.
    DamageData centred(1, target.PhysicalCenter());
    push->ApplyEffect(character, entry, target, centred);
    // The speed of 6 from the first push is replaced by zero, as no step has run in between to
    // slow the target.
    EXPECT_EQ(target.CurrentVelocity(), Vector3());

    const auto slow = std::make_shared<SlowEffect>();
    // For 1 s the walk speed is a quarter: 10 * 0.25 = 2.5.
    CharacterEffect slowEntry{.values = {1, 0.25f}, .probability = 1, .effect = Ref<ACharacterEffect>(slow.get())};
    slow->ApplyEffect(character, slowEntry, target, damage);
    EXPECT_FLOAT_EQ(target.GetComponent<Side2DMove>()->walkSpeed, 2.5f);
    RunPhysicsFor(1.05f);
    EXPECT_FLOAT_EQ(target.GetComponent<Side2DMove>()->walkSpeed, 10);
}

}  // namespace
}  // namespace Korvel::Platformer::Character
