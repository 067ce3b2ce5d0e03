#pragma once

#include "foundation/relays/contact_relays.h"
#include "game/runner/modules/modifier_manager.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class Collider;
class ReusableGroup;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Runner {

class HighScoreFlag;
class RunnerEndSequenceMenu;

/// The car behind the last row of walls: a runner that reaches it stops for good, is paid `reward`, and the level
/// finishes.
class RunnerEndSequenceWinSequence final : public Component,
                                           public Core::Components::IComponentExtension,
                                           public TriggerListener,
                                           public IRunnerModifier {
public:
    static void Describe(Fields<RunnerEndSequenceWinSequence>& fields);

    void Start(const InitArgs& args) override;
    /// Stops the runner, whatever else changes its speed.
    bool Modify(float modifierTime, MoveData& data, Pose& pose, RunnerController& controller) override;
    void AddPercentage(float percentage) const;

    void TriggerBegan(TriggerCallbacks& sender, Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Collider&) override {}

    const Ref<HighScoreFlag>& GetHighScoreFlag() const { return _highScoreFlag; }
    void SetHighScoreFlag(const Ref<HighScoreFlag>& flag) { _highScoreFlag = flag; }
    const Ref<RunnerEndSequenceMenu>& EndSeqMenu() const { return _endSeqMenu; }
    void SetEndSeqMenu(const Ref<RunnerEndSequenceMenu>& menu) { _endSeqMenu = menu; }
    bool IsReached() const { return _reached; }

    Ref<TriggerCallbacks> carTriggerCallback;
    Ref<RunnerEndSequenceMenu> menu;
    Ref<Animator> carAnimator;  ///< Stored, but without effect, as is `collider`.
    float wonDelay = 2;         ///< Seconds from the stop to the reward.
    float finishGameDelay = 1.5f;
    float reward = 500;
    Ref<ReusableGroup> winEffects;
    Ref<Collider> collider;

private:
    void Win(RunnerController& runner);
    void PayReward() const;
    void Finish() const;

    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    Ref<HighScoreFlag> _highScoreFlag;
    Ref<RunnerEndSequenceMenu> _endSeqMenu;
    bool _reached = false;
};

}  // namespace Korvel::Runner
