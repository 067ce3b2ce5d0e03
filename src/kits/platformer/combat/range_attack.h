#pragma once

#include <optional>

#include "kits/input/character_mappings.h"
#include "kits/platformer/character/state_module_data.h"
#include "kits/platformer/combat/a_attack_module.h"
#include "kits/platformer/projectiles/projectile.h"
#include "kits/platformer/projectiles/projectile_shoot_data.h"

namespace Korvel::Platformer::Character {

/// Shoots a projectile at the input's target as the animation enters its division 1.
class RangeAttack final : public AAttackModule {
public:
    static void Describe(Fields<RangeAttack>& fields);

    float DPS() const override { return damage / times.TotalTime(); }
    int DamageCount() const override { return 1; }
    float GetDamage(int) const override { return damage; }
    void SetDamage(int, float value) override { damage = value; }

    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) override;
    void Interrupted(Character2D&) override { _target = nullptr; }
    void TriggerBegan2D(Trigger2DCallbacks&, Collider2D&) override {}

    /// Where shots leave, in the world.
    Vector3 ShootPosition() const;
    /// Without a target it aims straight ahead, at the height it shoots from.
    bool TryCalculateVelocity(const Character2D& character, Vector3& velocity) const;

    ReusableReferenceOf<Projectile> projectile;
    Vector2 shootOffset;  ///< In the attack's own space.
    Animation::AnimationSpliter times;
    float damage = 0;
    ProjectileShootData shootData;
    float gravity = -10;
    CharacterEffectGroup attackEffect;

private:
    void Shoot(Character2D& character, Vector3 velocity);

    Ref<Character2D> _target;
    Animation::AnimationSpliter::Updater _updater;
};

/// Ranged-attack settings kept as data; it installs no module of its own.
class RangeModuleData final : public StateModuleData {
public:
    static void Describe(Fields<RangeModuleData>& fields);

    std::shared_ptr<Object> GetModule(Character2D&, const Ref<CharacterMappings>&) override { return nullptr; }

    int rangeModule = 0;
    ReusableReferenceOf<Projectile> projectile;
    float damage = 0;
    ProjectileShootData shootData;
    float gravity = -10;
    CharacterEffectGroup attackEffect;
};

/// Casts an AI-driven copy of the character that lives for `duration` seconds; casting again waits as long.
class DecoyModuleData final : public StateModuleData {
public:
    class Module final : public Object, public IStateModule {
    public:
        bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
        bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) override;
        void Interrupted(Character2D&) override {}
        int ActionCount() const override { return 1; }
        /// Clears away an earlier decoy, but not the one made for the cast that is starting.
        void Attached(Character2D&) override;
        void Deattached() override;

        const Ref<Character2D>& Decoy() const { return _decoy; }

        Ref<CharacterMappings> mappings;
        Ref<DecoyModuleData> data;

    private:
        void EnsureDecoy(Character2D& caster);
        void Release(Character2D& caster);
        void DestroyDecoy();

        Animation::AnimationSpliter::Updater _updater;
        std::optional<Animation::AnimationSpliter> _spliter;
        Ref<Character2D> _decoy;
        /// Set once this module lets go of a decoy that is still out, which then goes when its time is up.
        std::shared_ptr<bool> _orphaned = std::make_shared<bool>(false);
        float _spawnTime = -Math::Infinity;
        bool _casting = false;  ///< From an accepted start until the decoy is out.
    };

    static void Describe(Fields<DecoyModuleData>& fields);

    /// A new module each time.
    std::shared_ptr<Object> GetModule(Character2D& character, const Ref<CharacterMappings>& mappings) override;

    float duration = 5;           ///< Seconds that the decoy lives, and the cool-down.
    float defansMultiplayer = 1;  ///< On the decoy's maximum health.
    float attackMultiplayer = 1;  ///< On the decoy's attack damages.
    int aiControlModuleIndex = 0;
    ReusableReference _spawnEffect;
    Vector2 spawnVelocity;  ///< The caster's leap away, for one facing right.
    AnimationSplitDurations castDurations;
};

}  // namespace Korvel::Platformer::Character
