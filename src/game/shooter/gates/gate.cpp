/*
 * Turns contacts on an upgrade gate into changes of its value and finally into an upgrade for the
 * player. TriggerBegan is the entry point: it sorts contacts by tag, and the gate's lock decides
 * what a bullet does. While the lock holds, bullet damage goes into the reveal progress and the
 * runner gets nothing; once it is open, damage is added to the value. The runner's passage scales
 * that value by the multiplier for its type, hands it to the player and switches the gate off.
 * Start must attach the listener and Init must supply the operation and lock before contacts can
 * have their proper effect.
 */
#include "game/shooter/gates/gate.h"

#include <cmath>
#include <stdexcept>

#include "effects/visual/particle_effect.h"
#include "engine/animator/animator.h"
#include "engine/core/math.h"
#include "engine/core/text_format.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/reusable_group.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

namespace {

void Paint(const Ref<Renderer>& renderer, const Ref<Material>& material) {
    if (renderer) renderer->SetMaterial(material);
}

void Show(const Ref<Renderer>& renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

bool IsNearlyOne(float value) {
    return std::abs(value - 1) < 1e-5f;
}

}  // namespace

void UpgradeMultiplier::Describe(Fields<UpgradeMultiplier>& fields) {
    fields.Add("damage", &UpgradeMultiplier::damage)
        .Add("fireRate", &UpgradeMultiplier::fireRate)
        .Add("range", &UpgradeMultiplier::range);
}

void GateOperationModule::Describe(Fields<GateOperationModule>& fields) {
    fields.Add("upgradeMultiplier", &GateOperationModule::upgradeMultiplier)
        .Add("upgradeType", &GateOperationModule::upgradeType)
        .Add("value", &GateOperationModule::value);
}

std::string GateOperationModule::PowerText() const {
    switch (upgradeType) {
        case GateUpgradeType::Damage: return "POWER";
        case GateUpgradeType::FireRate: return "FIRE RATE";
        case GateUpgradeType::Range: return "RANGE";
    }
    // The switch has no default, so a number cast to the enumeration without a matching name lands
    // here instead of showing a wrong label.
    throw std::logic_error("A gate of no known upgrade type: " + std::to_string(static_cast<int>(upgradeType)));
}

std::string GateOperationModule::ValueText() const {
    // Only the plus sign is added by hand; a negative number brings its own minus from the
    // formatter. Zero counts as positive.
    return (value >= 0 ? "+" : "") + TextFormat::Number(value, "0.0");
}

float GateOperationModule::GetMultiplier() const {
    switch (upgradeType) {
        case GateUpgradeType::Damage: return upgradeMultiplier.damage;
        case GateUpgradeType::FireRate: return upgradeMultiplier.fireRate;
        case GateUpgradeType::Range: return upgradeMultiplier.range;
    }
    return 0;
}

// Changes the stored value and returns the new total without the multiplier: a value of 2 hit with
// 1 becomes 3 and 3 is returned.
UpgradeResultData GateOperationModule::ApplyOperationBullet(float newValue) {
    value += newValue;
    return {upgradeType, value};
}

// Leaves the stored value as it is and scales a copy: a value of 5 with a multiplier of 0.1 gives
// the player 0.5, and a value of -5 takes 0.5 away.
UpgradeResultData GateOperationModule::ApplyOperationPlayer() const {
    return {upgradeType, GetMultiplier() * value};
}

void RevealGateModule::Describe(Fields<RevealGateModule>& fields) {
    fields.Add("isRevealGate", &RevealGateModule::isRevealGate)
        .Add("damageRequirement", &RevealGateModule::damageRequirement)
        .Add("current", &RevealGateModule::current);
}

float RevealGateModule::Percentage() const {
    // A requirement of zero or less counts as fully met, which also avoids dividing by zero. With
    // a requirement of 5, progress 2 gives 0.4 and progress 7 is clamped to 1.
    return damageRequirement > 0 ? Math::Clamp01(current / damageRequirement) : 1.0f;
}

void RevealGateAnimationController::Describe(Fields<RevealGateAnimationController>& fields) {
    fields.Add("anim", &RevealGateAnimationController::anim)
        .Add("rig1", &RevealGateAnimationController::rig1)
        .Add("rig2", &RevealGateAnimationController::rig2);
}

void RevealGateAnimationController::OnCreate() {
    _animator = GetComponent<Animator>();
}

void RevealGateAnimationController::PlayToState(float perc) {
    // Reaching 1 is final: after that, calls return here and can't bring the lock's pose back.
    if (!_isActive) return;
    // The progress serves as the start position within the animation, so 0.4 shows the pose 40
    // percent of the way through.
    if (_animator) _animator->Play(anim, 0, perc);
    if (perc != 1) {
        // The lock's pose stands still at the progress reached.
        if (_animator) _animator->speed = 0;
        return;
    }
    _isActive = false;
    // The earlier partial steps left the speed at 0, so it has to be restored for the animator to
    // move again.
    if (_animator) _animator->speed = 1;
    if (rig1) rig1->SetActive(false);
    if (rig2) rig2->SetActive(false);
}

void GateMaterialData::Describe(Fields<GateMaterialData>& fields) {
    fields.Add("gray", &GateMaterialData::gray)
        .Add("green", &GateMaterialData::green)
        .Add("red", &GateMaterialData::red);
}

void GateSphereMaterialData::Describe(Fields<GateSphereMaterialData>& fields) {
    fields.Add("red", &GateSphereMaterialData::red)
        .Add("green", &GateSphereMaterialData::green)
        .Add("gray", &GateSphereMaterialData::gray);
}

void Gate::Describe(Fields<Gate>& fields) {
    fields.Add("upgradeMultipliers", &Gate::upgradeMultipliers)
        .Add("gateOperationModule", &Gate::gateOperationModule)
        .Add("_bulletEnteredState", &Gate::_bulletEnteredState)
        .Add("_bodyEnteredState", &Gate::_bodyEnteredState)
        .Add("revealGateAnimationController", &Gate::revealGateAnimationController)
        .Add("_revealGateCanvasGroup", &Gate::_revealGateCanvasGroup)
        .Add("_revealProgressImage", &Gate::_revealProgressImage)
        .Add("_gateAnimator", &Gate::_gateAnimator)
        .Add("_positiveBulletHitEffect", &Gate::_positiveBulletHitEffect)
        .Add("_gatePositiveEffect", &Gate::_gatePositiveEffect)
        .Add("_gateNegativeEffect", &Gate::_gateNegativeEffect)
        .Add("_trigger", &Gate::_trigger)
        .Add("_powerText", &Gate::_powerText)
        .Add("_valueText", &Gate::_valueText)
        .Add("_gateGradientRenderer", &Gate::_gateGradientRenderer)
        .Add("_gateSphereLeftRenderer", &Gate::_gateSphereLeftRenderer)
        .Add("_gateSphereRightRenderer", &Gate::_gateSphereRightRenderer)
        .Add("_gateMaterialData", &Gate::_gateMaterialData)
        .Add("_gateSphereMaterialData", &Gate::_gateSphereMaterialData)
        .Add("_vibrationReusable", &Gate::_vibrationReusable)
        .Add("_gateBulletHitEffects", &Gate::_gateBulletHitEffects);
}

void Gate::Start(const InitArgs& args) {
    _player = args.player;
    // A template without a trigger relay gets one here, since contacts reach the gate only through
    // the listener set below.
    if (!_trigger) _trigger = GetSceneObject().AddComponent<TriggerCallbacks>();
    _trigger->listener = this;
}

void Gate::Init(const GateOperationModule& operation, std::shared_ptr<RevealGateModule> reveal,
                bool overrideMultipliers) {
    // The operation is copied, so bullets change the gate's own value and not the caller's. The
    // reveal settings are shared instead, so the progress and the opened lock show up in the
    // caller's module as well.
    gateOperationModule = operation;
    _revealGateModule = std::move(reveal);
    // Must follow the copy above, which has just replaced the multipliers along with the rest of
    // the operation.
    if (!overrideMultipliers) gateOperationModule.upgradeMultiplier = upgradeMultipliers;
    if (IsRevealGate()) {
        if (revealGateAnimationController) revealGateAnimationController->PlayToState(0);
    } else if (revealGateAnimationController) {
        // A gate that starts without a lock never runs the reveal animation that would hide these
        // two, so they are hidden here.
        if (revealGateAnimationController->rig1) revealGateAnimationController->rig1->SetActive(false);
        if (revealGateAnimationController->rig2) revealGateAnimationController->rig2->SetActive(false);
    }
    UpdateVisuals();
}

void Gate::UpdateVisuals() {
    if (_powerText) _powerText->SetText(gateOperationModule.PowerText());
    if (_valueText) _valueText->SetText(gateOperationModule.ValueText());
    // The lock is read afresh on each call, so whoever clears isRevealGate has to call this method
    // again for the look to change.
    IsRevealGate() ? ShowLocked() : ShowUnlocked();
}

void Gate::ShowLocked() {
    Paint(_gateSphereLeftRenderer, _gateSphereMaterialData.gray);
    Paint(_gateSphereRightRenderer, _gateSphereMaterialData.gray);
    Show(_gateGradientRenderer, false);
    if (_revealGateCanvasGroup) _revealGateCanvasGroup->GetSceneObject().SetActive(true);
    Paint(_gateGradientRenderer, _gateMaterialData.gray);
}

void Gate::ShowUnlocked() {
    Show(_gateGradientRenderer, true);
    if (_revealGateCanvasGroup) _revealGateCanvasGroup->GetSceneObject().SetActive(false);
    // Zero counts as positive, matching the plus sign in the text and the choice of effects. A
    // gate at -1 hit for 1 damage therefore turns green.
    const bool positive = gateOperationModule.value >= 0;
    Paint(_gateSphereLeftRenderer, positive ? _gateSphereMaterialData.green : _gateSphereMaterialData.red);
    Paint(_gateSphereRightRenderer, positive ? _gateSphereMaterialData.green : _gateSphereMaterialData.red);
    Paint(_gateGradientRenderer, positive ? _gateMaterialData.green : _gateMaterialData.red);
}

void Gate::TriggerBegan(TriggerCallbacks&, Collider& other) {
    // Once the runner has taken the upgrade, bullets are ignored too and fly on, because nothing
    // here stops them.
    if (!_isGateActive) return;
    const SceneObject& object = other.GetSceneObject();
    if (object.HasTag(Bullet::c_tag)) {
        // Plays on the tag alone, before the bullet component is looked up.
        if (_gateBulletHitEffects) _gateBulletHitEffects->Play();
        const auto bullet = Bullet::TryGet(other);
        if (!bullet) return;
        IsRevealGate() ? InvokeBulletEnteredReveal(*bullet) : InvokeBulletEntered(*bullet);
    } else if (object.HasTag(Runner::RunnerController::c_tag) && !IsRevealGate()) {
        const auto player = Player::TryGet(other);
        if (!player) return;
        if (_vibrationReusable) _vibrationReusable->Play();
        // Cleared before the upgrade is applied, so a further contact from the runner can't grant
        // it twice. The return above leaves the gate active when no player is found.
        _isGateActive = false;
        InvokePlayerEntered(*player);
    }
}

// Call only while IsRevealGate() holds, because the module is dereferenced unchecked. With a
// requirement of 5 and bullets of 2 damage, the progress runs 0.4, 0.8 and then 1, as 6 / 5 is
// clamped, so the third bullet opens the gate. None of that damage goes into the gate's value, and
// the surplus 1 is dropped.
void Gate::InvokeBulletEnteredReveal(Bullet& bullet) {
    RevealGateModule& reveal = *_revealGateModule;
    reveal.current += bullet.Damage();
    if (revealGateAnimationController) revealGateAnimationController->PlayToState(reveal.Percentage());
    bullet.Stop();
    PlayGateState(_bulletEnteredState);
    if (IsNearlyOne(reveal.Percentage())) {
        // Has to be cleared before the visuals are refreshed, or they would be drawn as locked
        // again. From the next bullet on, damage raises the value.
        reveal.isRevealGate = false;
        UpdateVisuals();
    }
}

void Gate::InvokeBulletEntered(Bullet& bullet) {
    // Damage is added unscaled; the multiplier comes in only when the player passes. The sum is
    // made first so that the text, colours and effect below follow the new sign.
    gateOperationModule.value += bullet.Damage();
    UpdateVisuals();
    if (gateOperationModule.value >= 0 && _positiveBulletHitEffect) _positiveBulletHitEffect->Play();
    bullet.Stop();
    PlayGateState(_bulletEnteredState);
}

void Gate::InvokePlayerEntered(Player& player) {
    const Ref<ParticleEffect>& effect = gateOperationModule.value >= 0 ? _gatePositiveEffect : _gateNegativeEffect;
    if (effect) effect->Play();
    player.ApplyNewValue(gateOperationModule.ApplyOperationPlayer(), /*isIncremental=*/false);
    PlayGateState(_bodyEnteredState);
}

void Gate::PlayGateState(StateId state) {
    // Starting at time 0 makes the animation begin again on each hit, even if the last one is
    // still playing.
    if (_gateAnimator) _gateAnimator->Play(state, 0, 0.0f);
}

}  // namespace Korvel::Shooter
