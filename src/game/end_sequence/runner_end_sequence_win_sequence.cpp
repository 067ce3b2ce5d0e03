/*
 * Plays the win at the car: the first touch by the runner halts him, switches the camera and
 * starts a timed chain that pays the reward and then finishes the run through the end sequence
 * component. Until then it passes progress from fallen rows to its menu.
 */
#include "game/end_sequence/runner_end_sequence_win_sequence.h"

#include "engine/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/tween/tween.h"
#include "foundation/reuse/reusable_group.h"
#include "frame/levels/base_level_player.h"
#include "game/end_sequence/high_score_flag.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/end_sequence/runner_end_sequence_menu.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/money/level_end_link.h"
#include "game/shooter/player/player.h"

namespace Korvel::Runner {

void RunnerEndSequenceWinSequence::Describe(Fields<RunnerEndSequenceWinSequence>& fields) {
    fields.Add("carTriggerCallback", &RunnerEndSequenceWinSequence::carTriggerCallback)
        .Add("menu", &RunnerEndSequenceWinSequence::menu)
        .Add("carAnimator", &RunnerEndSequenceWinSequence::carAnimator)
        .Add("wonDelay", &RunnerEndSequenceWinSequence::wonDelay)
        .Add("finishGameDelay", &RunnerEndSequenceWinSequence::finishGameDelay)
        .Add("reward", &RunnerEndSequenceWinSequence::reward)
        .Add("winEffects", &RunnerEndSequenceWinSequence::winEffects)
        .Add("collider", &RunnerEndSequenceWinSequence::collider);
}

// Sets this object as the trigger's listener, without which the car's touch would never reach
// TriggerBegan.
void RunnerEndSequenceWinSequence::Start(const InitArgs& args) {
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    if (carTriggerCallback) carTriggerCallback->listener = this;
    _endSeqMenu = menu;
    // The bar of rows shows from the level's start, at nothing.
    if (menu) {
        menu->Init(_player);
        // Must follow Init, which hides the menu.
        menu->SetEnabled();
    }
}

bool RunnerEndSequenceWinSequence::Modify(float, MoveData& data, Pose&, RunnerController&) {
    data.speed = 0;
    return true;
}

void RunnerEndSequenceWinSequence::AddPercentage(float percentage) const {
    if (_endSeqMenu) _endSeqMenu->AddPercentage(percentage);
}

void RunnerEndSequenceWinSequence::TriggerBegan(TriggerCallbacks&, Collider& other) {
    // The tag is checked on the touching object itself, but the controller is looked up through
    // its parents, so a collider on a child of the runner works if it carries the tag.
    if (!other.GetSceneObject().HasTag(RunnerController::c_tag)) return;
    if (const auto runner = other.GetComponentInParent<RunnerController>()) Win(*runner);
}

// Several colliders of the runner may touch the car in one step; it is won once.
void RunnerEndSequenceWinSequence::Win(RunnerController& runner) {
    if (std::exchange(_reached, true)) return;
    // From here on Modify holds the runner's speed at 0; nothing in this class removes the
    // modifier again.
    runner.AddModifier(Retain(*this));
    // He stays on the road, driven forward at no speed: left alone, his animation would run on the spot.
    runner.animationModule.IdleState().Play();
    runner.animationModule.SetDisabledUntil(Math::Infinity);
    if (_player) {
        if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) game->ActivateRunnerEndSeqCam();
    }
    if (_highScoreFlag) _highScoreFlag->GetSceneObject().SetActive(false);
    if (_player) {
        if (const auto player = Shooter::Player::GetForPlayer(*_player)) player->LevelEndGun();
    }
    // With the default delays, the reward is paid 2 s after the touch and the run finishes at 3.5
    // s, since the second wait starts when the first step is done.
    Tween::On(GetTransform())
        .Wait(wonDelay)
        .Call(Bind(this, &RunnerEndSequenceWinSequence::PayReward))
        .Wait(finishGameDelay)
        .Call(Bind(this, &RunnerEndSequenceWinSequence::Finish));
}

// The effects play even without a player; only the payment needs one.
void RunnerEndSequenceWinSequence::PayReward() const {
    if (winEffects) winEffects->Play();
    if (!_player) return;
    if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) {
        game->UpdateMoney(0, GetTransform().Position(), reward, true);
    }
}

void RunnerEndSequenceWinSequence::Finish() const {
    if (_endSeqMenu) _endSeqMenu->SetDisabled();
    if (!_player) return;
    if (const auto endPiece = Farlisk::IEndPieceCounter::GetForPlayer(*_player)) endPiece->IncrementEndPiece();
    // -1 stands for the car instead of a wall's row. If a wall has already ended the run,
    // FinishGame ignores this call.
    if (const auto sequence = RunnerEndSequenceComponent::GetForPlayer(*_player)) sequence->FinishGame(-1);
}

}  // namespace Korvel::Runner
