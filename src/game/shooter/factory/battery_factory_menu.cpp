/*
 * Draws the factory's power value, kept between 0 and 1, as a filled bar, a sliding pointer and a
 * text. Every change goes through FillPercentage, which clamps the value and passes it on to the
 * bar and the pointer, so the two agree. Init resets the value and lays out the band markers,
 * using the pointer's own range so that markers and pointer share one scale. The shortcut warning
 * is a separate component that is simply shown or hidden.
 */
#include "game/shooter/factory/battery_factory_menu.h"

#include "engine/animator/animator.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void ArrowPercentage::Describe(Fields<ArrowPercentage>& fields) {
    fields.Add("_arrowTransform", &ArrowPercentage::_arrowTransform)
        .Add("_percentageText", &ArrowPercentage::_percentageText)
        .Add("prefix", &ArrowPercentage::prefix)
        .Add("suffix", &ArrowPercentage::suffix)
        .Add("heightMin", &ArrowPercentage::heightMin)
        .Add("heightMax", &ArrowPercentage::heightMax);
}

// Works the value back from the pointer's position, so it follows heightCurrent and not the text.
float ArrowPercentage::Percentage() const {
    return Math::InverseLerp(heightMin, heightMax, heightCurrent);
}

// Only x moves; y keeps its place. With a range from -200 to 200, a value of 0.25 puts the pointer
// at -100 and shows 25.0 between prefix and suffix.
void ArrowPercentage::SetPercentage(float value) {
    const float shown = Math::Clamp01(value);
    heightCurrent = Math::Lerp(heightMin, heightMax, shown);
    if (_arrowTransform) _arrowTransform->SetAnchoredPosition({heightCurrent, _arrowTransform->AnchoredPosition().y});
    percString = shown * 100;
    if (_percentageText) _percentageText->SetText(prefix + TextFormat::Format("{0:0.0}", percString) + suffix);
}

void DamageIndicator::Describe(Fields<DamageIndicator>& fields) {
    fields.Add("_damageIndicator", &DamageIndicator::_damageIndicator);
}

void DamageIndicator::Init(Core::LevelPlayer& levelPlayer) {
    _player = levelPlayer;
    Show(false);
}

// Cables call this on every step of a contact, so repeated calls must do no more than keep the
// warning visible.
void DamageIndicator::ActivateShortcut() {
    Show(true);
}

void DamageIndicator::DeactivateShortcut() {
    Show(false);
}

void DamageIndicator::Show(bool shown) {
    if (_damageIndicator) _damageIndicator->SetActive(shown);
}

void BatteryFactoryMenuMoneySprite::Describe(Fields<BatteryFactoryMenuMoneySprite>& fields) {
    fields.Add("centik", &BatteryFactoryMenuMoneySprite::centik).Add("money", &BatteryFactoryMenuMoneySprite::money);
}

void BatteryFactoryMenu::Describe(Fields<BatteryFactoryMenu>& fields) {
    fields.Add("_hurtParticle", &BatteryFactoryMenu::_hurtParticle)
        .Add("_arrowPercentage", &BatteryFactoryMenu::_arrowPercentage)
        .Add("_speedbarBg", &BatteryFactoryMenu::_speedbarBg)
        .Add("_speedbarFg", &BatteryFactoryMenu::_speedbarFg)
        .Add("_damageIndicator", &BatteryFactoryMenu::_damageIndicator)
        .Add("energyIconAnimator", &BatteryFactoryMenu::energyIconAnimator)
        .Add("scaleUpAnim", &BatteryFactoryMenu::scaleUpAnim)
        .Add("idleAnim", &BatteryFactoryMenu::idleAnim)
        .Add("spritePrefab", &BatteryFactoryMenu::spritePrefab)
        .Add("spriteYAnchor", &BatteryFactoryMenu::spriteYAnchor);
}

// Meant to run once per display: the markers are added without removing earlier ones, so a second
// call would lay another set on top. The damage indicator must be assigned, as it is used
// unchecked.
void BatteryFactoryMenu::Init(Core::LevelPlayer& levelPlayer, std::span<const MoneyPercentageData> moneyPercentages) {
    _player = levelPlayer;
    _damageIndicator->Init(levelPlayer);
    FillPercentage(0);
    SetBarSprites(moneyPercentages);
}

// IsActive() reports the last call of SetEnabled or SetDisabled, and is false before either,
// whatever the scene object shows.
void BatteryFactoryMenu::SetEnabled() {
    _isActive = true;
    if (_arrowPercentage) _arrowPercentage->IsActive = true;
    GetSceneObject().SetActive(true);
}

void BatteryFactoryMenu::SetDisabled() {
    _isActive = false;
    if (_arrowPercentage) _arrowPercentage->IsActive = false;
    GetSceneObject().SetActive(false);
}

void BatteryFactoryMenu::FillPercentage(float percentage) {
    // Compares the unclamped value with the old one, so this has to stay ahead of the assignment.
    // Raising a full bar from 1 to 1.05 still plays the icon's animation, while the bar remains at
    // 1; a falling value plays nothing.
    if (percentage > _currentPercentage && energyIconAnimator) energyIconAnimator->Play(scaleUpAnim, 0);
    _currentPercentage = Math::Clamp01(percentage);
    if (_speedbarFg) _speedbarFg->fillAmount = _currentPercentage;
    if (_arrowPercentage) _arrowPercentage->SetPercentage(_currentPercentage);
}

void BatteryFactoryMenu::SetBarSprites(std::span<const MoneyPercentageData> moneyPercentageDatas) {
    if (!spritePrefab || !_speedbarBg || !_arrowPercentage) return;
    const float yAnchor = spriteYAnchor ? spriteYAnchor->AnchoredPosition().y : 0.0f;
    const float span = _arrowPercentage->heightMax - _arrowPercentage->heightMin;
    // A band's percentage is its upper end, so each marker stands at the end of the band before
    // it, and the bands must come in ascending order. With a range from -200 to 200 and bands
    // ending at 0.3, 0.6 and 1, the markers land at -200, -80 and 40.
    float start = 0;
    for (const MoneyPercentageData& band : moneyPercentageDatas) {
        const Ref<BatteryFactoryMenuMoneySprite> marker =
            Instantiate(spritePrefab, {.parent = _speedbarBg->GetTransform()});
        if (marker->money) marker->money->sprite = band.barSprite;
        UI::RectTransform::Of(*marker).SetAnchoredPosition({span * start + _arrowPercentage->heightMin, yAnchor});
        start = band.percentage;
    }
}

void BatteryFactoryMenu::PlayHurtParticle() {
    if (_hurtParticle && !_hurtParticle->IsActive()) _hurtParticle->Play();
}

void BatteryFactoryMenu::StopHurtParticle() {
    if (_hurtParticle && _hurtParticle->IsActive()) _hurtParticle->Stop();
}

}  // namespace Korvel::Shooter
