/*
 * Chooses a runner's animation on each update: run or idle on the ground, and a jump pose picked
 * by vertical speed in the air. The current state is remembered per layer, so that repeated
 * requests don't restart a fade. States requested through `Play` before the animator is ready are
 * kept there too, and a later update starts them.
 */
#include "game/runner/modules/animation_module.h"

#include "engine/animator/animator.h"
#include "engine/core/fields/text_node.h"
#include "game/runner/runner_controller.h"

namespace Korvel::Runner {
namespace {

constexpr float Fade = 0.07f;
// It is compared with the size of the forward input, so running backwards counts too.
constexpr float LeastRunInput = 0.05f;
constexpr float LeastJumpSpeed = 0.2f;
/// Short of 1, where a looping state would start over.
constexpr float LastJumpTime = 0.99f;

}  // namespace

void OverridableAnimation::Describe(Fields<OverridableAnimation>& fields) {
    fields.Add("animation", &OverridableAnimation::animation)
        .ReadWith([](OverridableAnimation& state, const TextNode& text) {
            text.IsObject() ? text.ReadFields(state) : text.Read(state.animation);
        });
}

void AnimationModule::JumpModule::Describe(Fields<JumpModule>& fields) {
    fields.Add("anim", &JumpModule::anim)
        .Add("minAcceptedJumpSpeed", &JumpModule::minAcceptedJumpSpeed)
        .Add("enabled", &JumpModule::enabled);
}

void AnimationModule::JumpModule::Update(AnimationModule& module, bool firstJumpFrame) {
    if (!enabled) return;
    const float rise = module._controller->Velocity().y;
    if (firstJumpFrame) {
        _jumpStartTime = Time::Now();
        // The lower bound keeps the speed range below from shrinking to nothing when the runner
        // drops off an edge without rising.
        _jumpSpeed = std::max({rise, minAcceptedJumpSpeed, LeastJumpSpeed});
    }
    // Vertical speed sets the place in the animation: after a take-off at 5, a rise of 5 gives 0,
    // the top of the jump gives 0.5, and falling at 5 gives 1, capped at 0.99.
    const float time = std::min(Math::InverseLerp(_jumpSpeed, -_jumpSpeed, rise), LastJumpTime);
    module.PlayFrom(anim.CurrentAnimation(), time, 0);
}

void AnimationModule::State::Play() const {
    _controller->animationModule.Play(_animation, 0);
}

void AnimationModule::StateInfo::SetCurrent(StateId state) {
    // Setting the same state again keeps its start time, so the passed time grows while a jump
    // pose is refreshed.
    if (std::exchange(_current, state) != state) _startTime = Time::Now();
}

float AnimationModule::StateInfo::PassedTime() const {
    return Time::Now() - _startTime;
}

void AnimationModule::Describe(Fields<AnimationModule>& fields) {
    fields.Add("minOnGrounTime", &AnimationModule::minOnGrounTime)
        .Add("runAnim", &AnimationModule::runAnim)
        .Add("idleAnim", &AnimationModule::idleAnim)
        .Add("jumpModule", &AnimationModule::jumpModule)
        .Add("animator", &AnimationModule::animator);
}

void AnimationModule::Init(RunnerController& controller) {
    _controller = controller;
    _currentStates.clear();
}

void AnimationModule::Update() {
    if (!animator || Time::Now() < _disabledUntil) return;
    const bool onGround = _controller->OnGround();
    if (onGround || !jumpModule.enabled) {
        const bool running = std::abs(_controller->input.MoveInput.y) > LeastRunInput;
        (running ? RunState() : IdleState()).Play();
    } else {
        // `_onGround` still holds the previous update's value here, so it is true just for the
        // first update in the air.
        jumpModule.Update(*this, _onGround);
    }
    _onGround = onGround;
    // The flag is cleared before the retry because the retry sets it again while the animator
    // isn't ready.
    if (std::exchange(_waitingToInitialize, false)) PlayDeferred();
}

void AnimationModule::Play(StateId state, int layer) {
    StateInfo& info = LayerState(layer);
    if (info.Current() == state) return;
    // The state is recorded before the fade, so a deferred one can be found later.
    info.SetCurrent(state);
    FadeOrDefer(state, layer);
}

void AnimationModule::PlayFrom(StateId state, float normalizedTime, int layer) {
    StateInfo& info = LayerState(layer);
    info.SetCurrent(state);
    if (IsAnimatorReady()) animator->CrossFade(state, Fade, layer, normalizedTime, std::min(info.PassedTime(), 1.0f));
}

AnimationModule::StateInfo& AnimationModule::LayerState(int layer) {
    if (layer >= std::ssize(_currentStates)) _currentStates.resize(layer + 1);
    return _currentStates.at(layer);
}

bool AnimationModule::IsAnimatorReady() const {
    return animator && animator->IsInitialized();
}

void AnimationModule::FadeOrDefer(StateId state, int layer) {
    if (IsAnimatorReady()) {
        animator->CrossFadeSeconds(state, Fade, layer, 0.0f);
    } else {
        _waitingToInitialize = true;
    }
}

void AnimationModule::PlayDeferred() {
    for (int layer = 0; layer < std::ssize(_currentStates); ++layer) {
        // Layers that were added only to reach a higher one have no state and are skipped.
        if (const StateId state = _currentStates[layer].Current()) FadeOrDefer(state, layer);
    }
}

}  // namespace Korvel::Runner
