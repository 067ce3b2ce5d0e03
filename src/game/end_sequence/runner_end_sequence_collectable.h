#pragma once

#include "engine/animator/state_id.h"
#include "engine/core/event.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Animator;
class Collider;
class ReusableGroup;
}  // namespace Korvel

namespace Korvel::UI {
class Text;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Runner {

class RunnerController;
class RunnerEndSequenceWinSequence;

/// The text on a wall: its hit points.
struct CollectableText {
    static void Describe(Fields<CollectableText>& fields);

    /// Shows the hit points rounded up.
    void Visualize(float amount) const;
    void DisableText() const;

    Ref<UI::Text> amountText;
};

/// A wall's animator states.
struct CollectableAnimation {
    enum class AnimationState { IDLE = 0, BULLET_HIT = 1, ON_DESTROY = 2 };

    static void Describe(Fields<CollectableAnimation>& fields);

    void Animate(AnimationState state) const;

    Ref<Animator> animator;
    StateId idle;
    StateId bulletHit;
    StateId onDestory;
};

/// One wall of a runner end: bullets knock it down, and it leaves a pickup; a runner that its touch reaches while it
/// stands is stopped there, and the run ends at its row. In the classic battery end it shows a battery that flies to
/// the car.
class RunnerEndSequenceCollectable final : public Behaviour, public ITriggerHandler {
public:
    static void Describe(Fields<RunnerEndSequenceCollectable>& fields);

    void Init(float amount, const Ref<SceneObject>& collectable, float reward, Core::LevelPlayer& player, int index,
              bool isEditorButton, const Ref<RunnerEndSequenceWinSequence>& winSeq);
    /// For a collider of the runner's capsule.
    void CharacterHit(Collider& other);
    void CharacterHitInternal(RunnerController& controller);
    void HitInternal(float damage);

    void OnTriggerBegan(Collider& other) override;

    bool HasFallen() const { return _hitAmount <= 0; }
    float HitAmount() const { return _hitAmount; }
    int Index() const { return _index; }

    Event<int> wallFalled;  ///< With its row.
    Ref<Collider> collider;
    CollectableText text;
    CollectableAnimation animation;
    Ref<ReusableGroup> bulletHitEffects;
    Ref<SceneObject> _defaultWallModel;
    Ref<SceneObject> _batteryModel;
    Ref<Transform> _moneyObj;

private:
    /// Stops the runner whose `body` this wall's touch met, unless it has fallen or stopped him already.
    void StopRunner(RunnerController& controller, const Collider& body);
    void StandWhereTouched(RunnerController& controller, const Collider& body) const;

    void Fall();
    void SpawnMoney();
    void SendBatteryToCar();

    Ref<SceneObject> _collectablePrefab;
    float _hitAmount = 0;
    Ref<Core::LevelPlayer> _player;
    int _index = 0;
    float _reward = 0;
    bool _isClassicBattery = false;
    bool _isEditorButton = false;
    bool _reached = false;
    Ref<Transform> _winSeqTr;
};

}  // namespace Korvel::Runner
