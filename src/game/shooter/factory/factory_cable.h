#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_reference.h"
#include "game/shooter/factory/factory_power_data.h"
#include "level/model/component_extension.h"

namespace Korvel {
class AudioSource;
class Material;
class Renderer;
class RigidBody;
}  // namespace Korvel

namespace Korvel::UI {
class Text;
}

namespace Korvel::HapticsSupport {
class AdvancedHapticEffect;
}

namespace Korvel::Shooter {

class BatteryParticle;
class DamageIndicator;
class Player;

/// A cable inside the factory that needs a merged battery level. While the battery's laser lies in a cable within its
/// reach, the cable ticks: each tick raises the power bar and shows a power popup. A cable out of reach is a shortcut,
/// which sparks and produces nothing.
class FactoryCable final : public Behaviour,
                           public Core::Components::IComponentExtension,
                           public ITriggerHandler,
                           public ITriggerStayHandler {
public:
    static constexpr std::string_view LaserTag = "BatteryLaser";

    static void Describe(Fields<FactoryCable>& fields);

    void Start(const InitArgs& args) override;
    /// At the factory's entry, once the factory has set the merged level and the power data.
    void Init(DamageIndicator& damageIndicator);
    void UpdateCableRequirement(int level) { _currentMergeLevel = level; }

    void InsideCable();
    void InsideShortcut();
    void OutsideCable();
    void PlayParticles();
    void StopParticles();
    void SpeedUpParticles();
    void SlowdownParticles();

    bool IsShortcut() const { return _currentMergeLevel < requirement; }
    /// The laser lies in this cable out of its reach, since the step after it came in.
    bool IsPlayerInShortcut() const { return _isPlayerInShortcut; }
    const Ref<Shooter::Player>& GetPlayer() const { return _playerObject; }

    void OnTriggerBegan(Collider& other) override;
    void OnTriggerContinued(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

    /// Raised while the laser sits in this cable out of its reach.
    Event<> batteryShortcut;
    /// Raised when the laser leaves, or lies outside every state that produces.
    Event<> batteryExit;
    /// Raised with the tick's power increase.
    Event<float> spawned;

    Ref<SceneObject> shortcutSprite;
    int requirement = 0;
    bool isPlayerInCable = false;
    ReusableReference effect;
    FactoryPowerData powerData;
    MoneyPercentageData moneyPercentageData;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void SetMaterial(const Ref<Material>& material) const;
    void ChangeParticleSpeed(float change);
    void Tick();

    Ref<HapticsSupport::AdvancedHapticEffect> _shortcutVibEffect;
    Ref<HapticsSupport::AdvancedHapticEffect> _insideCableVibEffect;
    Ref<AudioSource> _shortcutCableEffect;
    Ref<AudioSource> _insideCableEffect;
    float _currentCooldown = 0;
    Ref<Material> _cableActiveMat;
    Ref<Material> _cableShortcutMat;
    Ref<Material> _cableDeactiveMat;
    Ref<Renderer> _cableRenderer;
    Ref<Renderer> _levelTextCylinderStart;
    Ref<Renderer> _levelTextCylinderEnd;
    bool _isPlayerInShortcut = false;
    Ref<UI::Text> _levelTextStart;
    Ref<UI::Text> _levelTextEnd;
    std::vector<Ref<Collider>> _cableColliders;
    Ref<RigidBody> _rigidbody;
    std::vector<Ref<BatteryParticle>> _batteryParticles;
    float _particleSpeedChange = 0;
    float _insideCableVibrationDelay = 0;
    float _shortcutVibrationDelay = 0;
    float _vibrationTime = 0;
    Ref<Transform> _parent;
    Ref<Core::LevelPlayer> _player;
    int _currentMergeLevel = 0;
    Ref<DamageIndicator> _damageIndicator;
    bool _isFactoryStarted = false;
    Ref<Shooter::Player> _playerObject;
    bool _isInsideCable = false;
    bool _isOutsideCable = false;
    bool _isShortcutCable = false;
};

}  // namespace Korvel::Shooter
