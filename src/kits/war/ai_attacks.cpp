/*
 * Gives war units their AI attacks: a detector admits living units of the wanted team, and an
 * attack asks it for a target, both to check the range and to strike. Action index 1 is the attack
 * itself, started by TryStartAttack and advanced by UpdateAttack until that returns false; any
 * other index is the range check. Both attacks take over the unit's animation while they run and
 * hand it back in StopAttack. A melee blow does its damage directly, a ranged one through a
 * projectile that calls back on a hit.
 */
#include "kits/war/ai_attacks.h"

#include "engine/animator/animator.h"
#include "kits/war/character.h"
#include "level/player/level_player.h"

namespace Korvel::War {

void AICharacterDetector::Describe(Fields<AICharacterDetector>& fields) {
    fields.Base<AIObjectDetector<DetectedUnit>>().Add("mode", &AICharacterDetector::mode);
}

void AICharacterDetector::OnAIEnable(bool enabled) {
    AIObjectDetector::OnAIEnable(enabled);
    if (enabled) _character = GetComponentInParent<IWarUnit>();
}

/// A contact may come before the AI was first switched on, so the own unit is looked up when still unknown.
Korvel::Ref<IWarUnit> AICharacterDetector::OwnUnit() {
    if (!_character) _character = GetComponentInParent<IWarUnit>();
    return _character;
}

// AnyCharacter needs no own unit. The other modes fail without a war manager or an own team, so a
// unit whose side is unknown detects nobody, neither enemy nor friend.
bool AICharacterDetector::CheckMode(int team) {
    if (mode == Mode::AnyCharacter) return true;
    const Korvel::Ref<IWarUnit> own = OwnUnit();
    const Korvel::Ref<WarManagerComponentData> manager = own ? own->WarManager() : nullptr;
    const Korvel::Ref<IDamagable> ownDamagable = own ? own.As<IDamagable>() : nullptr;
    if (!manager || !ownDamagable) return false;
    const bool enemy = manager->IsEnemy(ownDamagable->Team(), team);
    return mode == Mode::EnemyOnly ? enemy : !enemy;
}

bool AICharacterDetector::TryGetObject(Collider& collider, DetectedUnit& unit, int& priority) {
    priority = 0;
    unit = {};
    const Korvel::Ref<IDamagable> damagable = collider.GetComponent<IDamagable>();
    if (!damagable) return false;
    // The version is stored beside the reference, which ties the pair to the unit as it was when
    // detected. A rejected unit is cleared again below, so the caller isn't left holding it.
    unit = {damagable, damagable->Version()};
    if (IsValid(unit) == AI::Validity::Valid && CheckMode(damagable->Team())) return true;
    unit = {};
    return false;
}

AI::Validity AICharacterDetector::IsValid(const DetectedUnit& unit) const {
    if (!unit.IsValid()) return AI::Validity::Invalid;
    const Korvel::Ref<Collider> collider = unit.damagable->GetCollider();
    // A dead unit, or one with its collider off, is invalid only for the time being, as both can
    // change back.
    return unit.damagable->IsAlive() && collider && collider->Enabled() ? AI::Validity::Valid
                                                                        : AI::Validity::TemporariInvalid;
}

void BaseAIAttack::Describe(Fields<BaseAIAttack>& fields) {
    fields.Add("attackRange", &BaseAIAttack::attackRange)
        .Add("characterDetector", &BaseAIAttack::characterDetector)
        .Add("damageMultiplayer", &BaseAIAttack::damageMultiplayer);
}

float BaseAIAttack::Damage() const {
    return _unit ? _unit->Damage() * damageMultiplayer : 0.0f;
}

std::string BaseAIAttack::GetActionName(int index) const {
    return index == 1 ? "attacking" : "enemy is in range";
}

bool BaseAIAttack::StartAction(int index) {
    // An assignment, not a comparison: the outcome is stored and returned at once.
    if (index == 1) return IsAttacking = TryStartAttack();
    IsAttacking = false;
    return true;
}

bool BaseAIAttack::CheckAction(int index) {
    if (index == 1) return UpdateAttack();
    DetectedUnit chosen;
    if (!characterDetector || !characterDetector->ChooseTarget(chosen) || !chosen.IsValid()) return false;
    const Ref<IDamagable> own = _unit.As<IDamagable>();
    // Both sides are squared, which saves a root: with an attackRange of 3, a squared distance of
    // 8 passes against 9.
    return own && DamagableExtensions::GetDistanceSquared(*own, *chosen.damagable) <= attackRange * attackRange;
}

// `targetCharacter` is set only on success; a chosen target that isn't a Character gives null and
// false.
bool BaseAIAttack::DoesCharacterHaveTarget(BaseAIAttack& attack, Ref<Character>& targetCharacter) {
    targetCharacter = {};
    const Ref<AICharacterDetector>& detector = attack.characterDetector;
    if (!detector || !detector->ai || !detector->ai->Enabled()) return false;
    DetectedUnit chosen;
    if (!detector->ChooseTarget(chosen) || !chosen.IsValid()) return false;
    targetCharacter = chosen.damagable.As<Character>();
    return bool(targetCharacter);
}

void BaseAIAttack::OnCreate() {
    _unit = GetComponentInParent<IWarUnit>();
}

int BaseAIAttack::OwnTeam() const {
    const Ref<IDamagable> own = _unit ? _unit.As<IDamagable>() : nullptr;
    return own ? own->Team() : -1;
}

Ref<Animator> BaseAIAttack::OwnersAnimator() const {
    // The search starts at the parent, so an owner on the attack's own object is not found.
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent) return {};
    const auto owner = parent->GetComponentInParent<Animation::IAnimatorOwner>();
    return owner ? owner->GetAnimator() : nullptr;
}

Ref<Core::LevelPlayer> BaseAIAttack::FindPlayer() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponentInParent<Core::LevelPlayer>() : nullptr;
}

// Needs `_unit`, which TryStartAttack has checked before an update gets as far as turning. A
// handler turns instead of the unit, not along with it.
void BaseAIAttack::TurnTowards(const IDamagable& target, ITurnHandler* handler) {
    const Vector3 direction = DamagableExtensions::GetPosition(target) - _unit->Position();
    if (handler) {
        handler->Turn(direction);
    } else {
        _unit->Turn(direction);
    }
}

void AIMeleeAttackComponent::Describe(Fields<AIMeleeAttackComponent>& fields) {
    fields.Base<BaseAIAttack>()
        .Add("attackAnimation", &AIMeleeAttackComponent::attackAnimation)
        .Add("animationLayer", &AIMeleeAttackComponent::animationLayer)
        .Add("hitPositionAnchor", &AIMeleeAttackComponent::hitPositionAnchor)
        .Add("hitPositionOffset", &AIMeleeAttackComponent::hitPositionOffset)
        .Add("hitEffect", &AIMeleeAttackComponent::hitEffect);
}

Ref<Transform> AIMeleeAttackComponent::HitPositionAnchor() const {
    return hitPositionAnchor ? hitPositionAnchor : Ref<Transform>(GetTransform());
}

Vector3 AIMeleeAttackComponent::HitPosition() const {
    return HitPositionAnchor()->TransformPoint(hitPositionOffset);
}

bool AIMeleeAttackComponent::TryStartAttack() {
    DetectedUnit chosen;
    // A second start is refused while one runs, so the target and the animation state aren't
    // replaced halfway.
    if (_isAttacking || !_unit || !characterDetector || !characterDetector->ChooseTarget(chosen)) return false;
    _attackTarget = chosen;
    attackAnimation.Start(_unit->GetAnimator(), _updater, AttackSpeed);
    _isAttacking = true;
    // The unit's own animation stays off until StopAttack, which UpdateAttack calls both when the
    // target is gone and when the animation ends.
    _unit->SetAutoAnimationEnabled(false);
    SetEnabled(true);
    return true;
}

/// The blow lands on the unit chosen at the start, in reach or not; one destroyed meanwhile ends the attack.
bool AIMeleeAttackComponent::UpdateAttack() {
    if (!_isAttacking) {
        SetEnabled(false);
        return false;
    }
    if (!_attackTarget.damagable) {
        StopAttack();
        return false;
    }
    bool phaseEnded = false;
    const bool running = attackAnimation.Update(_unit->GetAnimator(), _updater, phaseEnded);
    if (running) TurnTowards(*_attackTarget.damagable, nullptr);
    // The damage waits for a phase to end with the index at 1, so it falls at a set point of the
    // animation and not at the start or on every update.
    if (phaseEnded && _updater.currentIndex == 1) {
        _unit->DoDamage(OwnTeam(), *_attackTarget.damagable, DamageData(_unit, Damage(), false));
        const Ref<Transform> parent = Player ? Ref<Transform>(Player->GetTransform()) : nullptr;
        hitEffect.SpawnItemAtWorld(HitPosition(), parent);
    }
    // Comes after the blow, so an update that ends both the striking phase and the animation still
    // does its damage.
    if (!running) StopAttack();
    return _isAttacking;
}

// The flag is ignored: switching on and switching off both drop the target and clear
// `_isAttacking`, which would otherwise make the next TryStartAttack refuse.
void AIMeleeAttackComponent::OnAIEnable(bool /*enabled*/) {
    _attackTarget = {};
    _isAttacking = false;
    _updater.FinishCurrentState();
}

void AIMeleeAttackComponent::StopAttack() {
    _isAttacking = false;
    if (_unit) _unit->SetAutoAnimationEnabled(true);
}

void AIRangeAttackComponent::Describe(Fields<AIRangeAttackComponent>& fields) {
    fields.Base<BaseAIAttack>()
        .Add("attackAnimation", &AIRangeAttackComponent::attackAnimation)
        .Add("animationLayer", &AIRangeAttackComponent::animationLayer)
        .Add("firePosition", &AIRangeAttackComponent::firePosition)
        .Add("firePositionAnchor", &AIRangeAttackComponent::firePositionAnchor)
        .Add("projectile", &AIRangeAttackComponent::projectile)
        .Add("fireEffect", &AIRangeAttackComponent::fireEffect)
        .Add("WeaponTurnHandler", &AIRangeAttackComponent::WeaponTurnHandler);
}

Ref<Transform> AIRangeAttackComponent::FirePositionAnchor() const {
    return firePositionAnchor ? firePositionAnchor : Ref<Transform>(GetTransform());
}

bool AIRangeAttackComponent::TryStartAttack() {
    DetectedUnit chosen;
    if (_isAttacking || !_unit || !characterDetector || !characterDetector->ChooseTarget(chosen)) return false;
    _attackTarget = chosen.damagable;
    attackAnimation.Start(_unit->GetAnimator(), _updater, AttackSpeed);
    _isAttacking = true;
    _unit->SetAutoAnimationEnabled(false);
    SetEnabled(false);
    return true;
}

bool AIRangeAttackComponent::UpdateAttack() {
    if (!_isAttacking) {
        SetEnabled(false);
        return false;
    }
    if (!_attackTarget) {
        StopAttack();
        return false;
    }
    bool phaseEnded = false;
    const bool running = attackAnimation.Update(_unit->GetAnimator(), _updater, phaseEnded);
    if (running) TurnTowards(*_attackTarget, WeaponTurnHandler ? WeaponTurnHandler.Get() : nullptr);
    if (phaseEnded && _updater.currentIndex == 1) FireAt(_attackTarget);
    if (!running) StopAttack();
    return _isAttacking;
}

void AIRangeAttackComponent::FireAt(const Ref<IDamagable>& target) {
    // The shot is placed in the space of `_player`, so without one there is neither shot nor
    // effect.
    if (!_player) return;
    const Vector3 from = FirePositionAnchor()->TransformPoint(firePosition);
    Transform& root = _player->GetTransform();
    // From world to local: with the root unrotated and unscaled at (10, 0, 0), a fire point at
    // (12, 1, 0) becomes (2, 1, 0). The inverse rotation does the same for the heading: 120
    // degrees under a root at 90, about the same axis, gives 30.
    const Pose local{root.InverseTransformPoint(from), root.Rotation().Inverse() * GetTransform().Rotation()};
    if (const Ref<AProjectile> shot = projectile.Spawn(*_player, local)) {
        // Team and damage are settled at launch: HandleTargetHit reads them from the shot and
        // doesn't ask the unit again.
        shot->Fire(OwnTeam(), Damage(), AProjectile::Target(target),
                   Bind(this, &AIRangeAttackComponent::HandleTargetHit));
    }
    // Stands outside the condition, so the effect is spawned even when no shot was.
    fireEffect.SpawnItemAtWorld(from, root);
}

void AIRangeAttackComponent::HandleTargetHit(AProjectile& shot, const Ref<IDamagable>& unit) {
    if (unit && _unit) _unit->DoDamage(shot.Team, *unit, DamageData(_unit, shot.Damage, false));
    // Comes last, once the shot's team and damage have been read, and runs even if there was
    // nobody to damage.
    shot.Recycle();
}

void AIRangeAttackComponent::OnAIEnable(bool /*enabled*/) {
    _attackTarget = {};
    _isAttacking = false;
    _updater.FinishCurrentState();
}

void AIRangeAttackComponent::StopAttack() {
    _isAttacking = false;
    if (_unit) _unit->SetAutoAnimationEnabled(true);
}

void AIAttackRangeTrigger::Describe(Fields<AIAttackRangeTrigger>& fields) {
    fields.Add("attack", &AIAttackRangeTrigger::attack)
        .Add("characterDetector", &AIAttackRangeTrigger::characterDetector)
        .Add("trigger", &AIAttackRangeTrigger::trigger)
        .Add("updateTargetCooldown", &AIAttackRangeTrigger::updateTargetCooldown);
}

// Resolves both references against this AI; OnStateUpdate gives up quietly while either has no
// component.
void AIAttackRangeTrigger::InitializeComponents(AI::StateAI& stateAI) {
    attack.Init(stateAI);
    characterDetector.Init(stateAI);
}

/// Measures to the target collider's transform, not between nearest points as the attack's own check does.
void AIAttackRangeTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (Time::Now() < _nextUpdateTime) return;
    // Set before the checks, so a failed look for a target waits too: with a cooldown of 0.5, a
    // try at 10 s allows the next at 10.5 s.
    _nextUpdateTime = Time::Now() + updateTargetCooldown;
    if (!attack.component || !characterDetector.component) return;
    DetectedUnit chosen;
    if (!characterDetector.component->ChooseTarget(chosen) || !chosen.IsValid()) return;
    const float range = attack.component->attackRange;
    const Vector3 offset = DamagableExtensions::GetPosition(*chosen.damagable) - animator.GetTransform().Position();
    // An offset of (0, 3, 2) has the square 13, within a range of 4, whose square is 16. The
    // trigger is set again on each pass that finds the target in range.
    if (offset.SqrMagnitude() <= range * range) animator.SetTrigger(trigger);
}

void AIAttackstate::Describe(Fields<AIAttackstate>& fields) {
    fields.Add("attack", &AIAttackstate::attack);
}

}  // namespace Korvel::War
