#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_group.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel {
class Collider;
class ParticleEffect;
class ParticleSystem;
}  // namespace Korvel

namespace Korvel::UI {
class Text;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Farlisk {
class CharacterMoneyVisualizer;
}

namespace Korvel::Shooter {

class Gun;
class GunLevelView;
class HurtMenu;

/// The shooter on the runner: applies upgrades to its gun, takes obstacle stuns, holds a battery in the factory and
/// plays the effects of all that. It sits on the runner's root, beside the `RunnerController`.
class Player final : public Component {
public:
    static constexpr std::string_view c_player = "cPlayer";

    static void Describe(Fields<Player>& fields);

    /// The level's player, once it has been given the level.
    static Ref<Player> GetForPlayer(const Core::LevelPlayer& levelPlayer);
    /// The player of the runner that `collider` belongs to, looking upward from the collider's object.
    static Ref<Player> TryGet(const Collider& collider);

    /// Joins the level and starts the gun.
    void Init(Core::LevelPlayer& levelPlayer);
    void ApplyNewValue(UpgradeResultData resultData, bool isIncremental);
    /// Moves the gun on to its next model. `popUp` shows the badge's level-up: for a purchase made in view, not for
    /// bringing a new level's gun up to what was bought before it.
    void ChangeToNextGun(bool popUp = true);
    void ActivateFireLevelStart();
    /// Stops the gun for `duration` seconds; every stun ends on its own timer.
    void DontShootGun(float duration);
    void CollectBattery(float delay);
    void FailCollectBattery();
    void HoldBattery(Transform& batteryTransform, int level);
    void DisableGun();
    void ActivateGun();
    void ExitBatteryFactory();
    void OnLevelFinish();
    void OnGameFinish();
    /// Stops the gun for the rest of the level.
    void LevelEndGun();

    static bool Between(float number, float min, float max) { return min < number && number <= max; }
    /// Throws `std::logic_error` for a type outside the enumeration.
    float GetUpgradeValue(GateUpgradeType type) const;

    Gun& GetGun() const;
    const Ref<Gun>& GunRef() const { return _gun; }
    const Ref<Runner::RunnerController>& RunnerController() const { return _runnerController; }
    const Ref<Core::LevelPlayer>& LevelPlayer() const { return _player; }
    /// Whether a battery sits in the hand.
    bool IsHoldingBattery() const { return static_cast<bool>(_holdBatteryTransform); }

    Ref<HurtMenu> hurtMenu;
    Ref<GunLevelView> gunLevelView;
    Ref<SceneObject> voltageCanvas;
    Ref<UI::Text> voltageText;
    float totalBatteryLevel = 0;  ///< Of every battery sent in this level.
    Ref<ParticleEffect> finishEffect;
    Ref<ReusableGroup> incrementEffects;
    Ref<ParticleSystem> defaultBatteryEffect;
    Ref<ParticleSystem> successBatteryEffect;
    Ref<ParticleSystem> shortcutBatteryEffect;
    Ref<Farlisk::CharacterMoneyVisualizer> characterMoneyVisualizer;
    Ref<Transform> holdBatteryAnchor;
    std::vector<float> gateModelDamageRequirements;  ///< The top damage of each gun model, ascending.
    Ref<ReusableGroup> obstacleHitEffects;

protected:
    void OnCreate() override;

private:
    void SelectModelByDamage(float damage, bool isPositive);
    void EndStun(bool completed);
    void StopBatteryEffects();

    Ref<Runner::RunnerController> _runnerController;
    Ref<Gun> _gun;
    Ref<ReusableGroup> _collectReusableGroup;
    Ref<ReusableGroup> _cantCollectReusableGroup;
    Ref<Core::LevelPlayer> _player;
    Ref<Transform> _holdBatteryTransform;
    bool _gunFinished = false;  ///< Set when the level's end stops the gun, which no stun may restart.
};

}  // namespace Korvel::Shooter
