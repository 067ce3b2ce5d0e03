#pragma once

#include <vector>

#include "animation/animation_state.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics2d/contact_handlers_2d.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_reference.h"
#include "level/model/component_extension.h"
#include "level/model/logic_component.h"
#include "level/model/logic_connections.h"

namespace Korvel::Animation {
class AAnimation;
}

namespace Korvel::HyperCasualSetup {

/// A pickup: it appears, idles with animations chosen by weight, and when a body on one of its layers touches its
/// trigger it adds to the level's score, plays its collect animation and effect, signals output 0 and switches off.
class CollectableBehaviour final : public Behaviour,
                                   public Core::Components::IComponentExtension,
                                   public ILogicComponent,
                                   public ITriggerHandler,
                                   public ITriggerHandler2D {
public:
    /// The collectables of this type count into the level's score.
    static constexpr int c_scoredType = 0;
    /// Fired with the collectable's transform.
    enum Output { Collected = 0 };

    static void Describe(Fields<CollectableBehaviour>& fields);

    void Start(const InitArgs& args) override;
    /// Takes no signals.
    Value HandleInput(ILogicComponent*, int, const Value&) override { return {}; }
    LogicConnections* Connections() override { return &_connections; }
    void SetConnections(const LogicConnections& connections) override { _connections = connections; }

    void OnTriggerBegan(Korvel::Collider& other) override;
    void OnTriggerBegan2D(Collider2D& other) override;

    /// Plays on the default track at once; absent for an id below 0 or without an animation.
    Ref<Animation::AnimationState> PlayAnimation(int id, bool loop);

    /// The 2D collider's when there is one, else the 3D one's.
    bool ColliderEnabled() const;
    void SetColliderEnabled(bool enabled);
    /// Whether the collider's body takes part in physics; false without one.
    bool Simulated() const;
    void SetSimulated(bool simulated);

    bool IsCollected() const { return _collected; }

    int type = c_scoredType;
    Ref<Animation::AAnimation> animation;
    Ref<Collider2D> collider;
    Ref<Korvel::Collider> collider3D;
    int appearAnimation = -1;
    int collectedAnimation = -1;
    std::vector<int> cycleAnimations;          ///< Idle animations.
    std::vector<float> cycleAnimationWeights;  ///< A missing weight counts 1.
    int layerMask = AllLayers;                 ///< Of the bodies that collect it.
    ReusableReference takeEffect;
    float availableScore = 1;       ///< What it adds to the score that the level has to offer.
    float randomSpeedDelta = 0.3f;  ///< Idle animations play at 1 ± this speed.

protected:
    void OnFrame() override;

private:
    bool Scores() const;
    void Touched(bool bodyOnLayer);
    void Collect();
    void PlayIdle();
    float WeightOf(std::size_t index) const;

    LogicConnections _connections;
    Ref<Core::LevelPlayer> _player;
    std::shared_ptr<Core::ComponentMap> _components;
    bool _collected = false;
    Animation::AnimationStateSafe _animationState;
};

}  // namespace Korvel::HyperCasualSetup
