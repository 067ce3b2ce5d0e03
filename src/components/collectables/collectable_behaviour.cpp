/*
 * Runs an item that is picked up by touch, in 2D or 3D. Start plays the appear animation and adds
 * to the total score; OnFrame then draws idle animations whenever nothing is playing. A trigger
 * contact goes through Touched to Collect, which scores, plays the collected animation, fires the
 * output and has the object turned off. Once _collected is set, contacts are ignored and idling
 * stops until Start clears it.
 */
#include "components/collectables/collectable_behaviour.h"

#include "animation/a_animation.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "level/player/level_player.h"
#include "level/player/score_keeper.h"

namespace Korvel::HyperCasualSetup {

void CollectableBehaviour::Describe(Fields<CollectableBehaviour>& fields) {
    fields.Add("type", &CollectableBehaviour::type)
        .Add("animation", &CollectableBehaviour::animation)
        .Add("collider", &CollectableBehaviour::collider)
        .Add("collider3D", &CollectableBehaviour::collider3D)
        .Add("appearAnimation", &CollectableBehaviour::appearAnimation)
        .Add("collectedAnimation", &CollectableBehaviour::collectedAnimation)
        .Add("cycleAnimations", &CollectableBehaviour::cycleAnimations)
        .Add("cycleAnimationWeights", &CollectableBehaviour::cycleAnimationWeights)
        .Add("layerMask", &CollectableBehaviour::layerMask)
        .Add("takeEffect", &CollectableBehaviour::takeEffect)
        .Add("availableScore", &CollectableBehaviour::availableScore)
        .Add("randomSpeedDelta", &CollectableBehaviour::randomSpeedDelta)
        .Add("_connections", &CollectableBehaviour::_connections);
}

void CollectableBehaviour::Start(const InitArgs& args) {
    _collected = false;
    // OnFrame switches the component off when it has nothing left to animate, so a new start must
    // switch it on.
    SetEnabled(true);
    _components = args.components;
    // Must come before Scores, which looks for the score keeper in the player.
    _player = args.player;
    if (animation) {
        animation->EnsureInit();
        if (appearAnimation >= 0)
            _animationState = Animation::AnimationStateSafe(PlayAnimation(appearAnimation, false));
    }
    if (Scores()) {
        Core::IScoreKeeper& keeper = *_player.As<Core::IScoreKeeper>();
        keeper.SetTotalScore(keeper.TotalScore() + availableScore);
    }
}

void CollectableBehaviour::OnTriggerBegan(Korvel::Collider& other) {
    const Ref<RigidBody> body = other.Body();
    // The layer tested is that of the body's object, not the collider's; a collider without a body
    // never collects.
    Touched(body && (layerMask & LayerBit(body->GetSceneObject().Layer())) != 0);
}

void CollectableBehaviour::OnTriggerBegan2D(Collider2D& other) {
    const Ref<RigidBody2D> body = other.Body();
    Touched(body && (layerMask & LayerBit(body->GetSceneObject().Layer())) != 0);
}

// A negative id means no animation and gives an empty state, which Collect takes as nothing to
// wait for.
Ref<Animation::AnimationState> CollectableBehaviour::PlayAnimation(int id, bool loop) {
    if (id < 0 || !animation) return {};
    return animation->PlayAnimation(id, loop);
}

bool CollectableBehaviour::ColliderEnabled() const {
    // The 2D collider wins when both are set. With neither the result is false, so Touched never
    // collects.
    if (collider) return collider->Enabled();
    return collider3D && collider3D->Enabled();
}

void CollectableBehaviour::SetColliderEnabled(bool enabled) {
    if (collider) {
        collider->SetEnabled(enabled);
    } else if (collider3D) {
        collider3D->SetEnabled(enabled);
    }
}

bool CollectableBehaviour::Simulated() const {
    if (collider) return collider->Body() && collider->Body()->IsSimulated();
    return collider3D && collider3D->Body() && collider3D->Body()->DetectsCollisions();
}

void CollectableBehaviour::SetSimulated(bool simulated) {
    // A collider without a body of its own has nothing to switch.
    if (collider) {
        if (const Ref<RigidBody2D> body = collider->Body()) body->SetSimulated(simulated);
    } else if (collider3D) {
        if (const Ref<RigidBody> body = collider3D->Body()) body->SetDetectCollisions(simulated);
    }
}

void CollectableBehaviour::OnFrame() {
    // Leaving here after collection keeps an idle from replacing the collected animation.
    if (_collected || !animation) return SetEnabled(false);
    if (_animationState.IsPlaying(*animation)) return;
    PlayIdle();
}

bool CollectableBehaviour::Scores() const {
    return type == c_scoredType && _player.As<Core::IScoreKeeper>();
}

void CollectableBehaviour::Touched(bool bodyOnLayer) {
    // Once collected it ignores contacts, even if its collider is switched on again, so that it scores once.
    if (_collected || !ColliderEnabled() || !bodyOnLayer) return;
    Collect();
}

void CollectableBehaviour::Collect() {
    if (Scores()) {
        Core::IScoreKeeper& keeper = *_player.As<Core::IScoreKeeper>();
        keeper.SetScore(keeper.Score() + 1);
    }
    const Ref<Animation::AnimationState> state = PlayAnimation(collectedAnimation, false);
    _animationState = Animation::AnimationStateSafe(state);
    if (_connections.GetConnectionCount(Collected) > 0) {
        _connections.InvokeSimple(this, Collected, GetTransform(), *_components);
    }
    _collected = true;
    // With no animation to show, the object goes at once and the steps below, the effect included,
    // are passed over.
    if (!state) return GetSceneObject().SetActive(false);

    // The object stays active while the animation plays, so its contacts are turned off first.
    SetColliderEnabled(false);
    SetSimulated(false);
    takeEffect.SpawnItemAtWorld(GetTransform().Position(), _player->GetTransform());
    _player->GetRoutineManager().DoAction(Bind(this,
                                               [this](bool completed) {
                                                   // An action that ends without completing leaves the
                                                   // object as it is.
                                                   if (completed) GetSceneObject().SetActive(false);
                                               }),
                                          state->Duration());
}

void CollectableBehaviour::PlayIdle() {
    float total = 0;
    for (std::size_t index = 0; index < cycleAnimations.size(); ++index) total += WeightOf(index);
    // A weighted draw: weights 1 and 3 total 4, and a pick of 2.5 passes the first running sum, 1,
    // and stops at the second, 4.
    const float pick = Random::Range(0.0f, total);
    float sum = 0;
    for (std::size_t index = 0; index < cycleAnimations.size(); ++index) {
        sum += WeightOf(index);
        if (sum < pick) continue;
        // Not looped, so that OnFrame draws anew when it ends.
        const Ref<Animation::AnimationState> state = PlayAnimation(cycleAnimations[index], false);
        _animationState = Animation::AnimationStateSafe(state);
        if (state && randomSpeedDelta != 0) {
            // A delta of 0.2 gives speeds from 0.8 to 1.2, so that neighbouring items drift out of
            // step.
            state->SetSpeed(Random::Range(1 - randomSpeedDelta, 1 + randomSpeedDelta));
        }
        return;
    }
}

float CollectableBehaviour::WeightOf(std::size_t index) const {
    // A missing weight counts as 1: three animations with the single weight 2 get 2, 1 and 1, or
    // chances of 1/2, 1/4 and 1/4.
    return index < cycleAnimationWeights.size() ? cycleAnimationWeights[index] : 1;
}

}  // namespace Korvel::HyperCasualSetup
