#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_reference.h"

namespace Korvel {
class Animator;
class ParticleEffect;
class ParticleSystem;
}  // namespace Korvel

namespace Korvel::UI {
class Text;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Shooter {

/// One model of the gun, with its animations and its bullet.
struct AnimationGroup {
    static void Describe(Fields<AnimationGroup>& fields);

    StateId shootAnimation;
    StateId idleAnimation;
    StateId winAnimation;
    StateId batteryEnterAnimation;
    StateId batteryFailAnimation;
    Ref<SceneObject> weaponModel;
    Ref<SceneObject> magnetModel;
    Ref<Transform> bulletSpawnPoint;
    Ref<ParticleEffect> gunShootEffect;
    ReusableReference bulletRef;
};

/// The gun's visible models: one group shows at a time, and battery animations hold off the others while they play.
class GunModel final : public Component {
public:
    static void Describe(Fields<GunModel>& fields);

    /// Shows only the model of `index`. An index past the last hides them all and keeps the current group.
    void Init(int index);
    /// Only keeps the player, whose clock times the battery animations.
    void InitOnce(Core::LevelPlayer& player);

    /// Null before the first `Init` that picks a group.
    AnimationGroup* CurrentGroup();
    Ref<Transform> GetGunPoint();

    void PlayShoot();
    void PlayIdle();
    void PlayWin();
    void ActivateMagnetModel();
    void PlaySendBattery();
    void PlayFailSendBattery();

    bool IsBatteryHolding() const { return _isBatteryHolding; }
    bool IsFailBatteryHolding() const { return _isFailBatteryHolding; }

    Ref<Animator> gunAnimator;
    std::vector<AnimationGroup> animationGroups;

private:
    void PlayGroupState(StateId AnimationGroup::*state);
    /// Sets `flag` for as long as the animator's current state lasts.
    void HoldFor(StateId state, bool GunModel::*flag);

    int _currentGroup = -1;
    Ref<Core::LevelPlayer> _player;
    bool _isBatteryHolding = false;
    bool _isFailBatteryHolding = false;
};

/// The gun's level badge.
class GunLevelView final : public Component {
public:
    static void Describe(Fields<GunLevelView>& fields);

    void Deactivate();
    /// Writes the text and pops the badge up.
    void SetText(const std::string& text);
    /// Counts one more gun model. `popUp` plays the level-up, which is for a change made in view.
    void IncrementGunLevel(bool popUp = true);
    const Ref<Animator>& GetAnimator() const { return animator; }

    StateId defaultAnim;
    StateId deactivateAnim;
    StateId levelUpAnim;
    Ref<Animator> animator;
    Ref<UI::Text> powerText;
    int level = 1;
};

/// The overlay shown while an obstacle keeps the gun from firing.
class HurtMenu final : public Component {
public:
    static void Describe(Fields<HurtMenu>& fields);

    void Show();
    void Hide();

    Ref<ParticleSystem> hurtParticle;
};

}  // namespace Korvel::Shooter
