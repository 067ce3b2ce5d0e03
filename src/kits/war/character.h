#pragma once

#include <string_view>

#include "animation/animation_owners.h"
#include "engine/animator/state_id.h"
#include "engine/core/callback.h"
#include "foundation/pools/prefab_cache.h"
#include "foundation/utilities/health.h"
#include "frame/overlays/health_bars.h"
#include "kits/war/team_material_module.h"

namespace Korvel::AI {
class StateAI;
}

namespace Korvel::Navigation {
class BaseNavigationCharacter;
}

namespace Korvel::War {

/// A mobile unit of a team: walks as a navigation character, thinks through an optional AI, and dies with an
/// animation, after which its owner disposes of it.
class Character : public Behaviour, public IWarUnit, public IDamagable, public Animation::IAnimatorOwner {
public:
    static constexpr std::string_view c_tag = "Damagable";

    static void Describe(Fields<Character>& fields);

    int Team() const override { return _team; }
    /// Recolours when it changes.
    void SetTeam(int team);
    void RefreshTeamColors();

    /// Full health, alive again, and a new version.
    virtual void Revive(Ref<WarManagerComponentData> warManager);
    void DoDamage(int thisTeam, IDamagable& target, const DamageData& damageData) override;
    /// `onDeath` comes before `onTakeDamage` on the killing blow.
    bool TakeDamage(const DamageData& data) override;
    void Teleport(const Pose& pose);

    float MaxHealth() const { return health.Max(); }
    void SetMaxHealth(float max) { health.SetMax(max); }

    Vector3 Position() const override { return GetTransform().Position(); }
    Quaternion Rotation() const override { return GetTransform().Rotation(); }
    Ref<WarManagerComponentData> WarManager() const override { return _warManager; }
    Ref<Animator> GetAnimator() const override;
    void Turn(Vector3 direction) override;
    bool AutoAnimationEnabled() const override;
    void SetAutoAnimationEnabled(bool enabled) override;
    float Damage() const override { return damage; }
    bool IsAlive() const override { return health.Alive(); }
    Ref<Collider> GetCollider() const override { return _collider; }
    int Mask() const override { return 0; }
    int Version() const override { return _version; }

    Ref<AI::StateAI> ai;
    Ref<Navigation::BaseNavigationCharacter> navigationModule;
    Health health{100};
    StateId deathAnimation;
    UI::HealthBarModule healthBarModule;
    TeamMaterialModule teamMaterialModule;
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

    void SetAlive(bool alive);
    void HandleDeath();

private:
    void OnDeathFinish();
    Ref<Core::LevelPlayer> LevelPlayer() const;

    int _team = -1;
    int _version = 0;
    Ref<WarManagerComponentData> _warManager;
    Ref<Collider> _collider;
};

/// A static unit of a team. Its owner revives it to give it the war manager, its colours and its health bar.
class Building : public Component, public IWarUnit, public IDamagable {
public:
    static void Describe(Fields<Building>& fields);

    int Team() const override { return _team; }
    void SetTeam(int team);
    void RefreshTeamColors();

    virtual void Revive(Ref<WarManagerComponentData> warManager);
    bool TakeDamage(const DamageData& data) override;
    void DoDamage(int thisTeam, IDamagable& target, const DamageData& damageData) override;
    /// Falls at once.
    void Die();

    Vector3 Position() const override { return GetTransform().Position(); }
    Quaternion Rotation() const override { return GetTransform().Rotation(); }
    Ref<WarManagerComponentData> WarManager() const override { return _warManager; }
    Ref<Animator> GetAnimator() const override { return {}; }
    void Turn(Vector3) override {}
    bool AutoAnimationEnabled() const override { return false; }
    void SetAutoAnimationEnabled(bool) override {}
    float Damage() const override { return damage; }
    bool IsAlive() const override { return health.Alive(); }
    Ref<Collider> GetCollider() const override { return _collider; }
    int Mask() const override { return 0; }
    int Version() const override { return _version; }

    Health health{1000};
    UI::HealthBarModule healthBarModule;
    TeamMaterialModule teamMaterialModule;
    float damage = 10;
    Callback<void(Building&)> onDeath;

protected:
    void OnCreate() override;
    virtual void HandleDeath();
    void SetAlive(bool alive);

private:
    int _team = -1;
    int _version = 0;
    Ref<WarManagerComponentData> _warManager;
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
