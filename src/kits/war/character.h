#pragma once

#include <string_view>

#include "animation/animation_owners.h"
#include "engine/animator/state_id.h"
#include "engine/core/callback.h"
#include "foundation/pools/prefab_cache.h"
#include "frame/overlays/health_bars.h"
#include "kits/war/team_unit.h"

namespace Korvel::AI {
class StateAI;
}

namespace Korvel::Navigation {
class BaseNavigationCharacter;
}

namespace Korvel::War {

/// A mobile unit of a team: walks as a navigation character, thinks through an optional AI, and dies with an
/// animation, after which its owner disposes of it.
class Character : public Behaviour, public TeamUnit, public Animation::IAnimatorOwner {
public:
    static constexpr std::string_view c_tag = "Damagable";

    static void Describe(Fields<Character>& fields);

    Character() : TeamUnit(100) {}

    /// `onDeath` comes before `onTakeDamage` on the killing blow.
    bool TakeDamage(const DamageData& data) override;
    void Teleport(const Pose& pose);

    float MaxHealth() const { return health.Max(); }
    void SetMaxHealth(float max) { health.SetMax(max); }

    Vector3 Position() const override { return GetTransform().Position(); }
    Quaternion Rotation() const override { return GetTransform().Rotation(); }
    Ref<Animator> GetAnimator() const override;
    void Turn(Vector3 direction) override;
    bool AutoAnimationEnabled() const override;
    void SetAutoAnimationEnabled(bool enabled) override;
    float Damage() const override { return damage; }
    Ref<Collider> GetCollider() const override { return _collider; }

    Ref<AI::StateAI> ai;
    Ref<Navigation::BaseNavigationCharacter> navigationModule;
    StateId deathAnimation;
    UI::HealthBarModule healthBarModule;
    float damage = 10;
    Callback<void(Character&, const DamageData&)> onTakeDamage;
    Callback<void(Character&)> onDeath;
    /// Raised once when the death animation is over, and then cleared.
    Callback<void(Character&)> handleDispose;

protected:
    /// Tagged, with its own collider, and in team 0 whatever was stored.
    void OnCreate() override;
    /// Revives itself unless its owner has done so.
    void OnStart() override;

    void SetAlive(bool alive) override;
    void HandleDeath();

private:
    void OnDeathFinish();
    Ref<Core::LevelPlayer> LevelPlayer() const;

    Ref<Collider> _collider;
};

/// A static unit of a team. Its owner revives it to give it the war manager, its colours and its health bar.
class Building : public Component, public TeamUnit {
public:
    static void Describe(Fields<Building>& fields);

    Building() : TeamUnit(1000) {}

    bool TakeDamage(const DamageData& data) override;
    /// Falls at once.
    void Die();

    Vector3 Position() const override { return GetTransform().Position(); }
    Quaternion Rotation() const override { return GetTransform().Rotation(); }
    Ref<Animator> GetAnimator() const override { return {}; }
    void Turn(Vector3) override {}
    bool AutoAnimationEnabled() const override { return false; }
    void SetAutoAnimationEnabled(bool) override {}
    float Damage() const override { return damage; }
    Ref<Collider> GetCollider() const override { return _collider; }

    UI::HealthBarModule healthBarModule;
    float damage = 10;
    Callback<void(Building&)> onDeath;

protected:
    void OnCreate() override;
    virtual void HandleDeath();
    void SetAlive(bool alive) override;

private:
    Ref<Collider> _collider;
};

/// The level's pool of war characters; it knows each copy's template.
class CharacterPool final : public Object {
public:
    static constexpr std::string_view c_key = "hmChrPl";

    static CharacterPool& Get(Core::LevelPlayer& player);

    PrefabCache<Character>& Pool() { return _characterCache; }

private:
    PrefabCache<Character> _characterCache{true, true};
};

}  // namespace Korvel::War
