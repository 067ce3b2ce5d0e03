#pragma once

#include <string>

#include "animation/animator_splitter.h"
#include "kits/ai/ai_object_detector.h"
#include "kits/ai/ai_states.h"
#include "kits/war/projectiles.h"

namespace Korvel::War {

class Character;

/// A detected war unit and its version when it was detected.
struct DetectedUnit {
    bool IsValid() const { return damagable && damagable->Version() == version; }
    bool operator==(const DetectedUnit&) const = default;

    Ref<IDamagable> damagable;
    int version = 0;
};

/// Keeps the war units within its trigger volume that are enemies, friends or anyone to its own unit.
class AICharacterDetector final : public AI::AIObjectDetector<DetectedUnit> {
public:
    using Ref = DetectedUnit;
    enum class Mode { EnemyOnly = 0, AnyCharacter = 1, FriendOnly = 2 };

    static void Describe(Fields<AICharacterDetector>& fields);

    void OnAIEnable(bool enabled) override;
    /// Whether a unit of `team` is wanted. Enemies and friends need the own unit's war manager to tell.
    bool CheckMode(int team);

    Mode mode = Mode::EnemyOnly;

protected:
    bool TryGetObject(Collider& collider, DetectedUnit& unit, int& priority) override;
    /// A revived or destroyed unit is gone for good; a dead one, or one whose collider is off, only for now.
    AI::Validity IsValid(const DetectedUnit& unit) const override;

private:
    Korvel::Ref<IWarUnit> OwnUnit();

    Korvel::Ref<IWarUnit> _character;
};

/// Turns a weapon instead of the whole unit.
class ITurnHandler {
public:
    virtual ~ITurnHandler() = default;
    virtual void Turn(Vector3 direction) = 0;
};

/// The action source of a war unit's attack: action 0 asks whether the chosen unit is in reach, action 1 starts an
/// attack and then reports whether it still runs.
class BaseAIAttack : public Behaviour, public AI::IAIActionSource {
public:
    static void Describe(Fields<BaseAIAttack>& fields);

    float Damage() const;
    int ActionCount() const override { return 2; }
    std::string GetActionName(int index) const override;
    bool StartAction(int index) override;
    bool CheckAction(int index) override;

    virtual bool UpdateAttack() = 0;
    virtual bool TryStartAttack() = 0;

    /// Whether the detector of a switched-on AI has chosen a war character.
    static bool DoesCharacterHaveTarget(BaseAIAttack& attack, Ref<Character>& targetCharacter);

    float attackRange = 0;  ///< Between the colliders' nearest points.
    Ref<AICharacterDetector> characterDetector;
    float damageMultiplayer = 1;
    float AttackSpeed = 1;  ///< Of the attack animation; back to 1 whenever the component is enabled.
    bool IsAttacking = false;

protected:
    void OnCreate() override;
    void OnEnable() override { AttackSpeed = 1; }

    int OwnTeam() const;
    /// The animator of the nearest owner of one above its parent.
    Ref<Animator> OwnersAnimator() const;
    /// The nearest level player above its parent.
    Ref<Core::LevelPlayer> FindPlayer() const;
    void TurnTowards(const IDamagable& target, ITurnHandler* handler);

    Ref<IWarUnit> _unit;
};

/// Strikes the chosen unit at the end of the first phase of a timed animation.
class AIMeleeAttackComponent final : public BaseAIAttack, public AI::IAIComponent, public Animation::IAnimatorOwner {
public:
    static void Describe(Fields<AIMeleeAttackComponent>& fields);

    bool UpdateAttack() override;
    bool TryStartAttack() override;
    void OnAIEnable(bool enabled) override;
    Ref<Animator> GetAnimator() const override { return OwnersAnimator(); }

    Ref<Transform> HitPositionAnchor() const;
    Vector3 HitPosition() const;

    Animation::AnimatorSplitter attackAnimation;
    int animationLayer = 0;
    Ref<Transform> hitPositionAnchor;  ///< None for its own.
    Vector3 hitPositionOffset;
    ReusableReference hitEffect;

protected:
    void OnStart() override { Player = FindPlayer(); }

private:
    void StopAttack();

    Animation::AnimatorSplitter::Updater _updater;
    DetectedUnit _attackTarget;
    bool _isAttacking = false;
    Ref<Core::LevelPlayer> Player;
};

/// Fires a pooled projectile at the chosen unit at the end of the first phase, and hurts what it reports.
class AIRangeAttackComponent final : public BaseAIAttack, public AI::IAIComponent, public Animation::IAnimatorOwner {
public:
    static void Describe(Fields<AIRangeAttackComponent>& fields);

    bool UpdateAttack() override;
    bool TryStartAttack() override;
    void OnAIEnable(bool enabled) override;
    Ref<Animator> GetAnimator() const override { return OwnersAnimator(); }

    virtual void HandleTargetHit(AProjectile& shot, const Ref<IDamagable>& unit);

    Ref<Transform> FirePositionAnchor() const;
    const Ref<IDamagable>& CurrentAttackTarget() const { return _attackTarget; }
    int CurrentAnimationDivision() const { return _updater.currentIndex; }

    Animation::AnimatorSplitter attackAnimation;
    int animationLayer = 0;
    Vector3 firePosition;  ///< In the anchor's space.
    Ref<Transform> firePositionAnchor;
    AProjectile::Ref projectile;
    ReusableReference fireEffect;
    Ref<ITurnHandler> WeaponTurnHandler;

protected:
    void OnStart() override { _player = FindPlayer(); }

private:
    void StopAttack();
    void FireAt(const Ref<IDamagable>& target);

    bool _isAttacking = false;
    Ref<IDamagable> _attackTarget;
    Animation::AnimatorSplitter::Updater _updater;
    Ref<Core::LevelPlayer> _player;
};

/// Sets an animator trigger when the chosen unit stands within the attack's range, checking now and then.
class AIAttackRangeTrigger final : public AI::BaseAIState {
public:
    static void Describe(Fields<AIAttackRangeTrigger>& fields);

    void InitializeComponents(AI::StateAI& stateAI) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    AI::AIComponentReference<BaseAIAttack> attack;
    AI::AIComponentReference<AICharacterDetector> characterDetector;
    StateId trigger;
    float updateTargetCooldown = 0.15f;

private:
    float _nextUpdateTime = 0;
};

/// Binds an attack to a state.
class AIAttackstate final : public AI::BaseAIState {
public:
    static void Describe(Fields<AIAttackstate>& fields);

    void InitializeComponents(AI::StateAI& stateAI) override { attack.Init(stateAI); }

    AI::AIComponentReference<BaseAIAttack> attack;
};

}  // namespace Korvel::War
