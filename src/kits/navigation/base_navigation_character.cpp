/*
 * Runs a character's queue of scripted actions and plays its idle and walk animations. Each frame
 * updates the head of the queue first, then picks idle or walk from the move module's velocity.
 * The two halves share one pause time in the animation module: a custom animation pushes it
 * forward, and the automatic choice waits until it has passed. An action is activated, updated
 * until it returns false, finished and put into a cache by class, from which a later request of
 * that class takes it again.
 */
#include "kits/navigation/base_navigation_character.h"

#include "engine/animator/animator.h"

namespace Korvel::Navigation {
namespace {

constexpr float CrossFadeSeconds = 0.07f;

/// The state a layer is playing or fading into.
AnimatorStateInfo ActiveState(const Animator& animator, int layer) {
    return animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer);
}

}  // namespace

void BaseNavigationCharacter::OverridableAnimation::Describe(Fields<OverridableAnimation>& fields) {
    fields.Add("animation", &OverridableAnimation::animation)
        .Add("AnimationOverride", &OverridableAnimation::AnimationOverride);
}

// The raw module pointer must be set and must still be alive when this is called.
void BaseNavigationCharacter::State::Play() const {
    _module->Play(_animation, 0, CrossFadeSeconds);
}

void BaseNavigationCharacter::AnimationModule::Describe(Fields<AnimationModule>& fields) {
    fields.Add("animator", &AnimationModule::animator)
        .Add("idleAnimation", &AnimationModule::idleAnimation)
        .Add("walkAnimation", &AnimationModule::walkAnimation)
        .Add("walkAnimationSpeed", &AnimationModule::walkAnimationSpeed)
        .Add("walkSpeedRate", &AnimationModule::walkSpeedRate);
}

// The comparison is strict, so the automatic animation is still off at the very moment the pause
// ends.
bool BaseNavigationCharacter::AnimationModule::AutoAnimationEnabled() const {
    return _autoAnimationDisabledTill < Time::Now();
}

// Infinity doubles as the mark for "switched off": no game time passes it, and
// UpdateDisableDuration leaves it in place.
void BaseNavigationCharacter::AnimationModule::SetAutoAnimationEnabled(bool enabled) {
    _autoAnimationDisabledTill = enabled ? 0 : Math::Infinity;
}

void BaseNavigationCharacter::AnimationModule::Update(Vector3 currentVelocity) {
    if (!animator || _autoAnimationDisabledTill >= Time::Now()) return;
    const float speed = currentVelocity.Magnitude();
    // The limit is on the squared speed, so 0.0001 means 0.01 units per second; anything slower
    // counts as standing.
    if (currentVelocity.SqrMagnitude() <= 0.0001f) {
        PlayDirect(idleAnimation.CurrentAnimation(), 0);
        return;
    }
    PlayDirect(walkAnimation.CurrentAnimation(), 0);
    // With a rate of 0.25, a speed of 4 sets the parameter to 1.
    if (walkAnimationSpeed) animator->SetFloat(walkAnimationSpeed, walkSpeedRate * speed);
}

void BaseNavigationCharacter::AnimationModule::PlayDirect(StateId state, int layer) {
    if (animator->CurrentState(0).id != state) animator->CrossFadeSeconds(state, CrossFadeSeconds, layer);
}

float BaseNavigationCharacter::AnimationModule::Play(StateId state, int layer, float crossFadeTime) {
    if (!animator) return 0;
    // A state that is already active is neither restarted nor does it renew the pause, so calling
    // this every frame is harmless to a running animation.
    if (ActiveState(*animator, layer).id != state) {
        animator->CrossFadeSeconds(state, crossFadeTime, layer);
        animator->Advance(0);
        _autoAnimationDisabledTill = Time::Now() + ActiveState(*animator, layer).length;
    }
    return ActiveState(*animator, layer).length;
}

void BaseNavigationCharacter::AnimationModule::Play(StateId state, int layer, float normalizedTime, float& duration) {
    // Set before the animator check, so that without an animator the caller gets 0 and a
    // PlayAnimation without its own duration ends in its first update.
    duration = 0;
    if (!animator) return;
    if (normalizedTime != 0) {
        animator->Play(state, layer, normalizedTime);
    } else {
        animator->CrossFade(state, CrossFadeSeconds, layer);
    }
    // Advancing by zero lets the animator take up the request without moving time on, so that the
    // length read next belongs to the new state and not to the one before.
    animator->Advance(0);
    // Started at 0.25, a state of 2 s has 0.75 * 2 = 1.5 s left.
    duration = (1 - normalizedTime) * ActiveState(*animator, layer).length;
    UpdateDisableDuration(duration);
}

void BaseNavigationCharacter::AnimationModule::UpdateDisableDuration(float duration) {
    // While switched off, a custom animation must not turn the automatic one back on when it ends,
    // so infinity is kept.
    if (_autoAnimationDisabledTill != Math::Infinity) _autoAnimationDisabledTill = Time::Now() + duration;
}

// Gives out the action recycled last, or null when there is none of this class. The action still
// holds the fields of its former use, so it has to be initialised again.
std::shared_ptr<BaseNavigationCharacter::IAction> BaseNavigationCharacter::ActionCache::Take(std::type_index type) {
    const auto found = _cache.find(type);
    if (found == _cache.end() || found->second.empty()) return nullptr;
    std::shared_ptr<IAction> action = std::move(found->second.back());
    found->second.pop_back();
    return action;
}

void BaseNavigationCharacter::ActionCache::Recycle(std::shared_ptr<IAction> action) {
    // On a reference to a polymorphic object, typeid gives the derived class, such as MoveAction.
    // That is the key AddAction looks up, and its static_cast relies on the match. The action must
    // not be null.
    IAction& recycled = *action;
    _cache[typeid(recycled)].push_back(std::move(action));
}

void BaseNavigationCharacter::StateManager::Add(std::shared_ptr<IAction> action) {
    // Only an action that enters an empty queue needs the flag; later ones are started when the
    // action before them finishes.
    if (_queue.Count() == 0) _needsStart = true;
    _queue.Enqueue({false, std::move(action)});
}

/// An action may clear the queue from inside its own calls. While it starts or runs, the clear finishes and recycles
/// it, and this update leaves it alone; while it finishes, it has already left the queue, so the clear can't finish it
/// again.
void BaseNavigationCharacter::StateManager::Update(BaseNavigationCharacter& character) {
    const unsigned clears = _clears;
    if (_needsStart) {
        // Reset before the start, because the action may clear the queue and add to it, and the
        // flag that sets must last until the next update.
        _needsStart = false;
        StartHead(character);
        if (_clears != clears) return;
    }
    if (_queue.Count() == 0) return;
    // This copy keeps the action alive if its own update clears the queue.
    const std::shared_ptr<IAction> head = _queue.Peek().action;
    if (head->Update(character) || _clears != clears) return;

    _queue.Dequeue();
    head->Finished(character, FinishReason::Finished);
    // Recycled after Finished, so an action of the same class added in there can't be given this
    // very object while it is still finishing.
    character._actionCache.Recycle(head);
    if (_clears != clears || _queue.Count() == 0) return;
    _needsStart = false;  // An action added by the finish starts now, not again at the next update.
    StartHead(character);
}

void BaseNavigationCharacter::StateManager::StartHead(BaseNavigationCharacter& character) {
    if (_queue.Count() == 0) return;
    ActionState& head = _queue.Peek();
    // Set before the call, so that a clear from inside Activated reports Interrupted and not
    // Cancelled.
    head.started = true;
    // Copied out because Activated may add to or clear the queue, after which the reference to the
    // head can't be relied on.
    const std::shared_ptr<IAction> action = head.action;
    action->Activated(character);
}

void BaseNavigationCharacter::StateManager::Clear(BaseNavigationCharacter& character) {
    // Counted even when the queue is empty; Update only compares the number with the one it saw at
    // its start.
    ++_clears;
    _needsStart = false;
    // Runs until the queue is empty, so actions added from inside Finished are cancelled in the
    // same call.
    while (_queue.Count() > 0) {
        ActionState state = _queue.Dequeue();
        state.action->Finished(character, state.started ? FinishReason::Interrupted : FinishReason::Cancelled);
        character._actionCache.Recycle(std::move(state.action));
    }
}

void BaseNavigationCharacter::Describe(Fields<BaseNavigationCharacter>& fields) {
    fields.Add("moveModule", &BaseNavigationCharacter::moveModule)
        .Add("animationModule", &BaseNavigationCharacter::animationModule);
}

float BaseNavigationCharacter::GetTime() const {
    return Time::Now();
}
float BaseNavigationCharacter::DeltaTime() const {
    return Time::Delta();
}

void BaseNavigationCharacter::OnCreate() {
    // Empties the cache first; actions still queued are recycled into it by the clear that
    // follows.
    _actionCache._cache.clear();
    ClearActions();
}

void BaseNavigationCharacter::OnEnable() {
    // Ends any pause or switch-off left from before the character was enabled.
    animationModule.SetAutoAnimationEnabled(true);
}

void BaseNavigationCharacter::OnFrame() {
    // Actions go first, so that an animation started by one pauses the automatic choice in the
    // same frame.
    _stateManager.Update(*this);
    if (moveModule) animationModule.Update(moveModule->CurrentVelocity());
}

void MoveAction::Init(Vector3 worldOrLocalTarget, Ref<Transform> targetParent) {
    target = worldOrLocalTarget;
    parent = std::move(targetParent);
}

Vector3 MoveAction::WorldTarget() const {
    return parent ? parent->TransformPoint(target) : target;
}

void MoveAction::Activated(BaseNavigationCharacter& character) {
    // The target is turned into a world point once, here; a parent that moves later doesn't shift
    // it. The result of Navigate isn't used, as Update asks the module whether it is still moving.
    character.moveModule->Navigate(WorldTarget());
}

bool MoveAction::Update(BaseNavigationCharacter& character) {
    return character.moveModule->IsNavigating();
}

void PlayAnimation::Init(StateId state, int animationLayer) {
    InitWithCustomDuration(state, animationLayer, 0);
}

void PlayAnimation::InitWithCustomDuration(StateId state, int animationLayer, float customDuration) {
    animationState = state;
    layer = animationLayer;
    _customDuration = customDuration;
}

void PlayAnimation::Activated(BaseNavigationCharacter& character) {
    float duration = 0;
    character.animationModule.Play(animationState, layer, 0, duration);
    // A custom duration replaces both the end time and the pause: a 2 s state with 0.5 s ends the
    // action, and lets idle or walk return, after 0.5 s.
    if (_customDuration > 0) {
        duration = _customDuration;
        character.animationModule.UpdateDisableDuration(duration);
    }
    _endTime = character.GetTime() + duration;
}

bool PlayAnimation::Update(BaseNavigationCharacter& character) {
    return character.GetTime() < _endTime;
}

void PlayAnimation::Finished(BaseNavigationCharacter& character, FinishReason reason) {
    // Only an interrupted animation leaves a pause that has to be cut short. A cancelled one never
    // started, and after a normal finish the pause runs out by itself.
    if (reason == FinishReason::Interrupted) character.animationModule.CustomAnimationFinished();
    _customDuration = 0;
}

void SetDirection::Init(Vector3 worldOrLocalDirection, Ref<Transform> directionParent) {
    direction = worldOrLocalDirection;
    parent = std::move(directionParent);
}

Vector3 SetDirection::WorldDirection() const {
    return parent ? parent->TransformDirection(direction) : direction;
}

bool SetDirection::Update(BaseNavigationCharacter& character) {
    // Worked out anew in each update, so a turning parent is followed.
    const Vector3 wanted = WorldDirection();
    const Vector3 forward = character.GetTransform().Forward();
    AMoveModule& module = *character.moveModule;
    // Compares the flat parts only. For flat unit vectors 0.995 is the cosine of about 5.7
    // degrees.
    if (wanted.x * forward.x + wanted.z * forward.z > 0.995f) {
        // Without this the last turn input would stay in the module and keep it turning. It clears
        // the forward input as well.
        module.Input = {};
        return false;
    }
    module.Turn({wanted.x, 0, wanted.z});
    return true;
}

void CallAction::Activated(BaseNavigationCharacter& character) {
    // The callback may clear the queue, which calls Finished on this action and sets _action to
    // null while the call is still under way.
    Take(_action)(character);
}

WaitAction::Handle WaitAction::InitWithHandle() {
    Handle handle;
    // Needs the action to be owned by a shared pointer, as AddAction makes it; otherwise the
    // handle is empty and never runs.
    handle._waitAction = weak_from_this();
    handle._version = _version;
    return handle;
}

void WaitAction::Finished(BaseNavigationCharacter&, FinishReason) {
    _isRunning = false;
    // Makes older handles stale. A handle from version 0 no longer matches once this is 1, so it
    // can't stop a later use of the same recycled object.
    ++_version;
}

bool WaitAction::Handle::IsRunning() const {
    const auto action = _waitAction.lock();
    return action && action->_version == _version && action->_isRunning;
}

bool WaitAction::Handle::Stop() const {
    // False before the action has been activated too, so an early stop has no effect and the wait
    // still begins.
    if (!IsRunning()) return false;
    _waitAction.lock()->_isRunning = false;
    return true;
}

}  // namespace Korvel::Navigation
