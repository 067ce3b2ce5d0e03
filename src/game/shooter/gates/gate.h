#pragma once

#include <memory>

#include "engine/animator/state_id.h"
#include "foundation/relays/contact_relays.h"
#include "game/shooter/player/upgrade_types.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class AReusableItem;
class Material;
class ParticleEffect;
class Renderer;
class ReusableGroup;
}  // namespace Korvel

namespace Korvel::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::Shooter {

class Bullet;
class Player;

/// How much of a gate's value reaches the player, by upgrade type.
struct UpgradeMultiplier {
    static void Describe(Fields<UpgradeMultiplier>& fields);

    float damage = 0.1f;
    float fireRate = 0.1f;
    float range = 0.1f;
};

/// A gate's upgrade: its type, its value, which bullets raise, and the multipliers that scale it for the player.
struct GateOperationModule {
    static void Describe(Fields<GateOperationModule>& fields);

    /// Throws `std::logic_error` for a type outside the enumeration.
    std::string PowerText() const;
    /// One decimal, with a plus sign when not negative.
    std::string ValueText() const;
    /// 0 for a type outside the enumeration.
    float GetMultiplier() const;
    UpgradeResultData ApplyOperationBullet(float newValue);
    UpgradeResultData ApplyOperationPlayer() const;

    UpgradeMultiplier upgradeMultiplier;
    GateUpgradeType upgradeType = GateUpgradeType::Damage;
    float value = 0;
};

/// Locks a gate until bullets have dealt `damageRequirement`. The gate and its placing component share one.
struct RevealGateModule {
    static void Describe(Fields<RevealGateModule>& fields);

    /// From 0 to 1.
    float Percentage() const;

    bool isRevealGate = false;
    float damageRequirement = 5;
    float current = 0;
};

/// The lock's animation, frozen at the reveal progress.
class RevealGateAnimationController final : public Component {
public:
    static void Describe(Fields<RevealGateAnimationController>& fields);

    void PlayToState(float perc);
    bool IsActive() const { return _isActive; }

    StateId anim;
    Ref<SceneObject> rig1;
    Ref<SceneObject> rig2;

protected:
    void OnCreate() override;

private:
    Ref<Animator> _animator;
    bool _isActive = true;
};

struct GateMaterialData {
    static void Describe(Fields<GateMaterialData>& fields);

    Ref<Material> gray;
    Ref<Material> green;
    Ref<Material> red;
};

struct GateSphereMaterialData {
    static void Describe(Fields<GateSphereMaterialData>& fields);

    Ref<Material> red;
    Ref<Material> green;
    Ref<Material> gray;
};

/// An upgrade gate: bullets raise its value, and the runner passing through it once gets the value as an upgrade.
class Gate final : public Component, public Core::Components::IComponentExtension, public TriggerListener {
public:
    static void Describe(Fields<Gate>& fields);

    void Start(const InitArgs& args) override;
    /// Takes the live upgrade and the reveal settings; the template's multipliers unless `overrideMultipliers`.
    void Init(const GateOperationModule& operation, std::shared_ptr<RevealGateModule> reveal, bool overrideMultipliers);
    void UpdateVisuals();

    void TriggerBegan(TriggerCallbacks& sender, Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Collider&) override {}

    void InvokeBulletEnteredReveal(Bullet& bullet);
    void InvokeBulletEntered(Bullet& bullet);
    void InvokePlayerEntered(Player& player);

    bool IsGateActive() const { return _isGateActive; }
    bool IsRevealGate() const { return _revealGateModule && _revealGateModule->isRevealGate; }
    const std::shared_ptr<RevealGateModule>& GetRevealGateModule() const { return _revealGateModule; }

    UpgradeMultiplier upgradeMultipliers;
    GateOperationModule gateOperationModule;
    StateId _bulletEnteredState;
    StateId _bodyEnteredState;
    Ref<RevealGateAnimationController> revealGateAnimationController;
    Ref<UI::CanvasGroup> _revealGateCanvasGroup;
    Ref<UI::Image> _revealProgressImage;
    Ref<Animator> _gateAnimator;
    Ref<ParticleEffect> _positiveBulletHitEffect;
    Ref<ParticleEffect> _gatePositiveEffect;
    Ref<ParticleEffect> _gateNegativeEffect;
    Ref<TriggerCallbacks> _trigger;
    Ref<UI::Text> _powerText;
    Ref<UI::Text> _valueText;
    Ref<Renderer> _gateGradientRenderer;
    Ref<Renderer> _gateSphereLeftRenderer;
    Ref<Renderer> _gateSphereRightRenderer;
    GateMaterialData _gateMaterialData;
    GateSphereMaterialData _gateSphereMaterialData;
    Ref<AReusableItem> _vibrationReusable;
    Ref<ReusableGroup> _gateBulletHitEffects;

private:
    void ShowLocked();
    void ShowUnlocked();
    void PlayGateState(StateId state);

    std::shared_ptr<RevealGateModule> _revealGateModule;
    Ref<Core::LevelPlayer> _player;
    bool _isGateActive = true;
};

}  // namespace Korvel::Shooter
