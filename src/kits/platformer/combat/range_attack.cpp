/*
 * Runs two timed actions of a character: a shot fired partway through an animation, and a cast
 * that puts out a temporary copy of the caster. Both work alike: TryEnable checks the conditions
 * and starts the animation, then UpdateModule steps it, acts as division 1 is entered and returns
 * false once it is over. The decoy is built inactive when the cast starts, switched on at release
 * and switched off by a timed action of its own. The module destroys its decoy, unless it lets go
 * of one that is still out; then the timed action does.
 */
#include "kits/platformer/combat/range_attack.h"

#include "animation/a_animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer::Character {

void RangeAttack::Describe(Fields<RangeAttack>& fields) {
    fields.Base<AAttackModule>()
        .Add("projectile", &RangeAttack::projectile)
        .Add("shootOffset", &RangeAttack::shootOffset)
        .Add("times", &RangeAttack::times)
        .Add("damage", &RangeAttack::damage)
        .Add("shootData", &RangeAttack::shootData)
        .Add("gravity", &RangeAttack::gravity)
        .Add("attackEffect", &RangeAttack::attackEffect);
}

Vector3 RangeAttack::ShootPosition() const {
    return GetTransform().TransformPoint({shootOffset.x, shootOffset.y, 0});
}

// With a target, the aim is the full offset from the shooting point and not a unit direction: from
// (2, 1) to a centre at (7, 3) it is (5, 2). On false, both callers leave the velocity unused.
bool RangeAttack::TryCalculateVelocity(const Character2D& character, Vector3& velocity) const {
    const bool facingLeft = character.Direction() < 0;
    const Vector3 from = ShootPosition();
    const Vector3 aim = _target ? _target->PhysicalCenter() - from : Vector3(facingLeft ? -1.0f : 1.0f, 0, 0);
    return shootData.TryCalculatingVelocity(velocity, gravity, aim, facingLeft, true);
}

bool RangeAttack::TryEnable(Character2D& character, CharacterInput::Button, int) {
    _target = character.Input().Target();
    Vector3 velocity;
    // Only tests that a shot is possible now, and drops the velocity. UpdateModule works it out
    // again when it fires, since shooter and target can move in the meantime.
    if (!TryCalculateVelocity(character, velocity)) return false;
    times.Start(0, *character.Animation(), _updater);
    return true;
}

bool RangeAttack::UpdateModule(Character2D& character, CharacterInput::Button, CharacterState& state) {
    state.walkMode = WalkMode::NoAnimation;
    character.Input().MoveInput = {};
    bool changed = false;
    if (!times.Update(*character.Animation(), _updater, changed)) {
        _target = nullptr;
        return false;
    }
    // Without the check of `changed`, every step spent in division 1 would fire another shot. If
    // no velocity can be found by now, the attack ends without shooting.
    if (changed && _updater.currentIndex == 1) {
        Vector3 velocity;
        if (!TryCalculateVelocity(character, velocity)) {
            _target = nullptr;
            return false;
        }
        Shoot(character, velocity);
    }
    return true;
}

void RangeAttack::Shoot(Character2D& character, Vector3 velocity) {
    // Spawned beside the shooter in the hierarchy, not under it, so the shooter's own movement
    // doesn't carry the shot along.
    const Ref<Projectile> shot = projectile.SpawnItemAtWorld(ShootPosition(), character.GetTransform().Parent());
    if (!shot) return;
    shot->Initialize(character, {velocity.x, velocity.y, 0}, gravity, damage);
    shot->damageEffect = attackEffect;
}

void RangeModuleData::Describe(Fields<RangeModuleData>& fields) {
    fields.Base<StateModuleData>()
        .Add("rangeModule", &RangeModuleData::rangeModule)
        .Add("projectile", &RangeModuleData::projectile)
        .Add("damage", &RangeModuleData::damage)
        .Add("shootData", &RangeModuleData::shootData)
        .Add("gravity", &RangeModuleData::gravity)
        .Add("attackEffect", &RangeModuleData::attackEffect);
}

// --- Decoy ---

void DecoyModuleData::Describe(Fields<DecoyModuleData>& fields) {
    fields.Base<StateModuleData>()
        .Add("duration", &DecoyModuleData::duration)
        .Add("defansMultiplayer", &DecoyModuleData::defansMultiplayer)
        .Add("attackMultiplayer", &DecoyModuleData::attackMultiplayer)
        .Add("aiControlModuleIndex", &DecoyModuleData::aiControlModuleIndex)
        .Add("_spawnEffect", &DecoyModuleData::_spawnEffect)
        .Add("spawnVelocity", &DecoyModuleData::spawnVelocity)
        .Add("castDurations", &DecoyModuleData::castDurations);
}

std::shared_ptr<Object> DecoyModuleData::GetModule(Character2D&, const Ref<CharacterMappings>& mappings) {
    auto module = std::make_shared<Module>();
    module->mappings = mappings;
    module->data = Ref<DecoyModuleData>(this);
    return module;
}

bool DecoyModuleData::Module::TryEnable(Character2D& character, CharacterInput::Button, int) {
    // `_spawnTime` starts at minus infinity, so the first cast passes. With a duration of 5 and a
    // decoy released at 12, casts are refused up to and including 17.
    if (!data || !mappings || _spawnTime + data->duration >= Time::FixedNow()) return false;
    EnsureDecoy(character);
    int track = 0;
    const Animation::AnimationSpliter* spliter = mappings->GetAnimation(Ref<Object>(this), data->castDurations, track);
    if (!spliter) return false;
    // The module keeps its own copy, so the running cast doesn't hang on the object that the
    // mappings returned.
    _spliter = *spliter;
    _spliter->Start(track, *character.Animation(), _updater);
    // Tells Attached that the decoy belongs to this cast; with the flag off it would destroy it.
    _casting = true;
    return true;
}

void DecoyModuleData::Module::Attached(Character2D&) {
    if (!_casting) DestroyDecoy();
}

void DecoyModuleData::Module::EnsureDecoy(Character2D& caster) {
    // A decoy that is already there is used again as it is. Scaling it a second time would
    // compound: a damage of 4 at 0.5 becomes 2, and would then drop to 1.
    if (_decoy) return;
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(caster.GetSceneObject()),
                                              {.parent = caster.GetTransform().Parent(), .active = false});
    _decoy = copy->GetComponent<Character2D>();
    // An index past the end of the list switches on no control module, and the decoy is still
    // made.
    if (IControlModule* ai = data->aiControlModuleIndex < _decoy->ControlModules().Count()
                                 ? _decoy->ControlModules()[data->aiControlModuleIndex]
                                 : nullptr) {
        ai->SetModuleEnabled(true);
    }
    _decoy->SetMaxHealth(caster.MaxHealth() * data->defansMultiplayer);
    if (const Ref<CharacterMappings> decoyMappings = _decoy->GetComponent<CharacterMappings>()) {
        for (const CharacterMappings::State& state : decoyMappings->modules) {
            const Ref<AAttackModule> attack = state.module.As<AAttackModule>();
            if (!attack) continue;
            for (int index = 0; index < attack->DamageCount(); ++index) {
                attack->SetDamage(index, attack->GetDamage(index) * data->attackMultiplayer);
            }
        }
    }
}

bool DecoyModuleData::Module::UpdateModule(Character2D& character, CharacterInput::Button, CharacterState& state) {
    bool changed = false;
    if (!_spliter || !_spliter->Update(*character.Animation(), _updater, changed)) return false;
    state.walkMode = WalkMode::NoAnimation;
    character.Input().MoveInput.x = 0;
    if (changed && _updater.currentIndex == 1) Release(character);
    return true;
}

void DecoyModuleData::Module::Release(Character2D& caster) {
    _casting = false;
    if (!_decoy) return;
    Character2D& decoy = *_decoy;
    decoy.SetActive(true);
    decoy.Reset(caster.GetGameSetup(), caster.Team);
    decoy.SetPosition(caster.Position());
    decoy.SetDirection(caster.Direction());
    // The cool-down counts from the release, not from the button press, so it runs alongside the
    // decoy's own timer started below.
    _spawnTime = Time::FixedNow();
    const Ref<Character2D> decoyRef = _decoy;
    const Ref<DecoyModuleData> settings = data;
    // The callback holds its own references and shares the flag, and doesn't capture the module,
    // so it still works once the module is gone. It reads the flag only when the time is up, so a
    // Deattached in between can still turn hiding into destroying. An action that is cut short
    // does nothing to the decoy.
    decoy.GetActionManager().DoTimedAction(
        data->duration, {}, Bind(&decoy, [decoyRef, settings, orphaned = _orphaned](const Value&, bool completed) {
            if (!completed || !decoyRef) return;
            if (settings) settings->_spawnEffect.SpawnItemAtWorld(decoyRef->PhysicalCenter());
            decoyRef->SetActive(false);
            if (*orphaned) Destroy(Ref<SceneObject>(decoyRef->GetSceneObject()));
        }));
    data->_spawnEffect.SpawnItemAtWorld(caster.PhysicalCenter());
    const float facing = caster.Direction() < 0 ? -1.0f : 1.0f;
    // Mirrors only the horizontal part: a setting of (-6, 4) stays so facing right and becomes (6,
    // 4) facing left.
    caster.SetCurrentVelocity({data->spawnVelocity.x * facing, data->spawnVelocity.y, 0});
    caster.JumpStart(0.2f);
}

void DecoyModuleData::Module::DestroyDecoy() {
    if (_decoy) Destroy(Ref<SceneObject>(_decoy->GetSceneObject()));
    _decoy = nullptr;
}

void DecoyModuleData::Module::Deattached() {
    mappings = nullptr;
    _casting = false;
    // A cast that ends as the module goes (one set from outside, say) leaves its decoy to live out its time.
    if (_decoy && _decoy->Active() && _spawnTime + (data ? data->duration : 0) >= Time::FixedNow()) {
        *_orphaned = true;
        // Leaves the decoy to the timed action from Release, which finds the flag set and destroys
        // it at the end.
        _decoy = nullptr;
        return;
    }
    // Reached with a decoy that was never released or has had its time; destroying it here keeps
    // it from staying behind in the scene.
    DestroyDecoy();
}

}  // namespace Korvel::Platformer::Character
