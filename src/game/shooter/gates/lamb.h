#pragma once

#include "engine/animator/state_id.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/component.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class ReusableGroup;
class SkinnedMeshRenderer;
}  // namespace Korvel

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Shooter {

/// A dark target that lights up as bullets hit it; fully lit, it drops a money pickup.
class Lamb final : public Component,
                   public Core::Components::IComponentExtension,
                   public ITriggerHandler,
                   public ICollisionHandler {
public:
    static void Describe(Fields<Lamb>& fields);

    void Start(const InitArgs& args) override;
    void OnTriggerBegan(Collider& other) override { Hit(other); }
    void OnCollisionBegan(const Collision& collision) override { Hit(collision.other); }
    void FullLight();

    bool IsActive() const { return _isActive; }

    Ref<SceneObject> darkAreaObj;
    Ref<ReusableGroup> fullLightEffects;
    Ref<Animator> animator;
    StateId lambHit;
    float health = 10;
    Ref<Farlisk::Money> moneyRef;
    Ref<SkinnedMeshRenderer> fakelightRenderer;  ///< Its blend shape 0 is the light level.
    Ref<Transform> moneySpawnPoint;
    float _blendTarget = 100;

private:
    void Hit(Collider& other);
    float LightWeight() const;

    Ref<Core::LevelPlayer> _player;
    bool _isActive = true;
    float _blendDiff = 0;
    float _intensityStart = 0;
    float _totalHealth = 0;
};

}  // namespace Korvel::Shooter
