/*
 * Shows the gun's models, plays their animations and drives the level badge and the hurt overlay.
 * GunModel routes its play calls through the current group, so they do nothing until Init has
 * picked one. Two hold flags, raised when a battery animation starts and lowered by a timed action
 * on the player's clock, keep the shoot, idle and win animations from cutting it short. InitOnce
 * has to supply the player before a battery animation can hold.
 */
#include "game/shooter/player/gun_model.h"

#include "animation/animation_extensions.h"
#include "effects/visual/particle_effect.h"
#include "engine/animator/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void AnimationGroup::Describe(Fields<AnimationGroup>& fields) {
    fields.Add("shootAnimation", &AnimationGroup::shootAnimation)
        .Add("idleAnimation", &AnimationGroup::idleAnimation)
        .Add("winAnimation", &AnimationGroup::winAnimation)
        .Add("batteryEnterAnimation", &AnimationGroup::batteryEnterAnimation)
        .Add("batteryFailAnimation", &AnimationGroup::batteryFailAnimation)
        .Add("weaponModel", &AnimationGroup::weaponModel)
        .Add("magnetModel", &AnimationGroup::magnetModel)
        .Add("bulletSpawnPoint", &AnimationGroup::bulletSpawnPoint)
        .Add("gunShootEffect", &AnimationGroup::gunShootEffect)
        .Add("bulletRef", &AnimationGroup::bulletRef);
}

void GunModel::Describe(Fields<GunModel>& fields) {
    fields.Add("gunAnimator", &GunModel::gunAnimator).Add("animationGroups", &GunModel::animationGroups);
}

void GunModel::Init(int index) {
    // Everything is hidden before the index is checked, so an index out of range ends with no
    // model visible while _currentGroup keeps its value.
    for (const AnimationGroup& group : animationGroups) {
        if (group.weaponModel) group.weaponModel->SetActive(false);
        if (group.magnetModel) group.magnetModel->SetActive(false);
    }
    if (index < 0 || index >= static_cast<int>(animationGroups.size())) return;
    _currentGroup = index;
    if (const Ref<SceneObject>& model = animationGroups[index].weaponModel) model->SetActive(true);
}

void GunModel::InitOnce(Core::LevelPlayer& player) {
    _player = player;
}

AnimationGroup* GunModel::CurrentGroup() {
    // The pointer goes into animationGroups, so it is good only until that vector is resized.
    // There is no upper check because Init stores only indexes that were in range.
    return _currentGroup >= 0 ? &animationGroups[_currentGroup] : nullptr;
}

Ref<Transform> GunModel::GetGunPoint() {
    const AnimationGroup* group = CurrentGroup();
    return group ? group->bulletSpawnPoint : nullptr;
}

void GunModel::PlayShoot() {
    // The shoot effect is skipped together with the animation. Gun still spawns its bullet, since
    // it does not ask whether this played.
    if (_isBatteryHolding || _isFailBatteryHolding) return;
    PlayGroupState(&AnimationGroup::shootAnimation);
    if (const AnimationGroup* group = CurrentGroup(); group && group->gunShootEffect) group->gunShootEffect->Play();
}

void GunModel::PlayIdle() {
    if (!_isBatteryHolding && !_isFailBatteryHolding) PlayGroupState(&AnimationGroup::idleAnimation);
}

void GunModel::PlayWin() {
    if (!_isBatteryHolding && !_isFailBatteryHolding) PlayGroupState(&AnimationGroup::winAnimation);
}

void GunModel::ActivateMagnetModel() {
    // Shown in addition to the weapon model, which stays as it is; the next Init hides both.
    if (const AnimationGroup* group = CurrentGroup(); group && group->magnetModel) group->magnetModel->SetActive(true);
}

void GunModel::PlaySendBattery() {
    // Only the opposite hold blocks here, and the fail variant mirrors it, so the two flags are
    // never up together.
    if (_isFailBatteryHolding) return;
    if (const AnimationGroup* group = CurrentGroup())
        HoldFor(group->batteryEnterAnimation, &GunModel::_isBatteryHolding);
}

void GunModel::PlayFailSendBattery() {
    if (_isBatteryHolding) return;
    if (const AnimationGroup* group = CurrentGroup()) {
        HoldFor(group->batteryFailAnimation, &GunModel::_isFailBatteryHolding);
    }
}

void GunModel::PlayGroupState(StateId AnimationGroup::*state) {
    const AnimationGroup* group = CurrentGroup();
    if (group && gunAnimator) gunAnimator->Play(group->*state, 0);
}

void GunModel::HoldFor(StateId state, bool GunModel::*flag) {
    if (!gunAnimator) return;
    gunAnimator->Play(state, 0);
    this->*flag = true;
    const float length = Animation::AnimationExtensions::GetActiveStateInfo(*gunAnimator, 0).length;
    // Without a player there is no clock to lower the flag later, and a flag left up would block
    // shoot, idle and win for good.
    if (!_player) {
        this->*flag = false;
        return;
    }
    // The callback ignores its argument, so an action that is cut short lowers the flag just as a
    // completed one does.
    _player->GetRoutineManager().DoAction(Bind(this, [this, flag](bool) { this->*flag = false; }), length);
}

void GunLevelView::Describe(Fields<GunLevelView>& fields) {
    fields.Add("defaultAnim", &GunLevelView::defaultAnim)
        .Add("deactivateAnim", &GunLevelView::deactivateAnim)
        .Add("levelUpAnim", &GunLevelView::levelUpAnim)
        .Add("animator", &GunLevelView::animator)
        .Add("powerText", &GunLevelView::powerText)
        .Add("level", &GunLevelView::level);
}

void GunLevelView::Deactivate() {
    if (animator) animator->Play(deactivateAnim, 0);
}

void GunLevelView::SetText(const std::string& text) {
    if (powerText) powerText->SetText(text);
    if (animator) animator->Play(levelUpAnim, 0);
}

void GunLevelView::IncrementGunLevel(bool popUp) {
    // Counted up before it is written: from the default 1, the first call shows 2.
    ++level;
    if (popUp) return SetText(std::to_string(level));
    if (powerText) powerText->SetText(std::to_string(level));
}

void HurtMenu::Describe(Fields<HurtMenu>& fields) {
    fields.Add("hurtParticle", &HurtMenu::hurtParticle);
}

void HurtMenu::Show() {
    if (hurtParticle) hurtParticle->Play();
}

void HurtMenu::Hide() {
    if (hurtParticle) hurtParticle->Stop();
}

}  // namespace Korvel::Shooter
