#pragma once

#include <span>
#include <string>

#include "engine/animator/state_id.h"
#include "engine/scene/component.h"
#include "game/shooter/factory/factory_power_data.h"

namespace Korvel {
class AReusableItem;
class Animator;
}  // namespace Korvel

namespace Korvel::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Korvel::UI

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Shooter {

/// The pointer over the power bar, with the bar's value in per cent.
class ArrowPercentage final : public Component {
public:
    static void Describe(Fields<ArrowPercentage>& fields);

    /// From 0 to 1: what was last set, within those bounds.
    float Percentage() const;
    void SetPercentage(float value);

    bool IsActive = false;
    float heightCurrent = 0;
    float heightMin = 0;   ///< The pointer's anchored x at 0 %.
    float heightMax = 0;   ///< And at 100 %.
    float percString = 0;  ///< The per cent shown.

private:
    Ref<UI::RectTransform> _arrowTransform;
    Ref<UI::Text> _percentageText;
    std::string prefix;
    std::string suffix;
};

/// The warning that the laser touches a cable out of the battery's reach.
class DamageIndicator final : public Component {
public:
    static void Describe(Fields<DamageIndicator>& fields);

    void Init(Core::LevelPlayer& levelPlayer);
    void ActivateShortcut();
    void DeactivateShortcut();

private:
    void Show(bool shown);

    Ref<Core::LevelPlayer> _player;
    Ref<SceneObject> _damageIndicator;
};

/// A band's marker on the power bar.
class BatteryFactoryMenuMoneySprite final : public Component {
public:
    static void Describe(Fields<BatteryFactoryMenuMoneySprite>& fields);

    Ref<UI::Image> centik;
    Ref<UI::Image> money;
};

/// The factory's heads-up display: the power bar with its bands, the pointer and the warnings.
class BatteryFactoryMenu final : public Component {
public:
    static void Describe(Fields<BatteryFactoryMenu>& fields);

    void Init(Core::LevelPlayer& levelPlayer, std::span<const MoneyPercentageData> moneyPercentages);
    void SetEnabled();
    void SetDisabled();
    /// Sets the bar to `percentage`, kept within 0 and 1.
    void FillPercentage(float percentage);
    void AddPercentage(float percentage) { FillPercentage(_currentPercentage + percentage); }
    /// Puts a marker where each band begins on the bar.
    void SetBarSprites(std::span<const MoneyPercentageData> moneyPercentageDatas);
    /// Starts the warning's sparks unless they are still showing, and stops them while they are.
    void PlayHurtParticle();
    void StopHurtParticle();

    DamageIndicator& GetDamageIndicator() const { return *_damageIndicator; }
    /// The power bar, from 0 to 1.
    float CurrentPercentage() const { return _currentPercentage; }
    const Ref<Animator>& GetAnimator() const { return energyIconAnimator; }
    bool IsActive() const { return _isActive; }

    Ref<Animator> energyIconAnimator;
    StateId scaleUpAnim;
    StateId idleAnim;
    Ref<BatteryFactoryMenuMoneySprite> spritePrefab;
    Ref<UI::RectTransform> spriteYAnchor;

private:
    /// The warning's sparks: an effect of the display's own images, since particles draw with the world and not over
    /// a screen canvas.
    Ref<AReusableItem> _hurtParticle;
    Ref<ArrowPercentage> _arrowPercentage;
    Ref<UI::Image> _speedbarBg;
    Ref<UI::Image> _speedbarFg;
    Ref<DamageIndicator> _damageIndicator;

    bool _isActive = false;
    Ref<Core::LevelPlayer> _player;
    float _currentPercentage = 0;
};

}  // namespace Korvel::Shooter
