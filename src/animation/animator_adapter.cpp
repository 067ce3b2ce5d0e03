/*
 * Plays animations as animator states, one layer to a track. Each slot of `_tracks` holds the
 * playing entry, which links to its queue through `next`; entries come from a pool shared across
 * the world. `PlayDirect` starts an entry, and `OnFrame` polls whether the layer is still in that
 * entry's state. When it is not, the entry goes back to the pool and the next in the queue starts.
 */
#include "animation/animator_adapter.h"

#include "engine/animator/animator.h"
#include "engine/core/fields/text_node.h"
#include "engine/core/world.h"

namespace Korvel::Animation {
namespace {

using Entry = AnimatorAdapter::Entry;

/// Returns the entry that was queued behind it.
Ref<Entry> Release(Entry& entry) {
    entry.isPlaying = false;
    entry.adapter = nullptr;
    World::Get<AnimatorAdapter::EntryPool>().ReleaseState(entry);
    // The pool keeps released entries alive, so `next` can still be read. Clearing it keeps a
    // reused entry from bringing along an old queue.
    return std::exchange(entry.next, nullptr);
}

void ReleaseQueue(Ref<Entry> entry) {
    while (entry) entry = Release(*entry);
}

}  // namespace

void AnimatorAdapter::AnimationDefinition::Describe(Fields<AnimationDefinition>& fields) {
    fields.Add("clip", &AnimationDefinition::clip)
        .Add("state", &AnimationDefinition::state)
        .Add("speedKey", &AnimationDefinition::speedKey)
        .ReadWith([](AnimationDefinition& definition, const TextNode& text) {
            text.IsString() ? text.Read(definition.state) : text.ReadFields(definition);
        });
}

void AnimatorAdapter::AnimationDefinition::Initialize(const Ref<Animator>& animator) {
    if (!clip && animator && animator->controller) clip = animator->controller->FindClip(state);
    // A state given explicitly wins over the clip's name. With neither, the hash stays empty.
    stateHash = state || !clip ? state : StateId(clip->Name());
}

float AnimatorAdapter::AnimationDefinition::Duration() const {
    return clip ? clip->length : 0;
}

void AnimatorAdapter::Entry::SetSpeed(float value) {
    speed = value;
    // A queued entry only remembers its speed; `PlayDirect` applies it when its turn comes.
    if (!isPlaying) return;
    if (definition.speedKey) {
        adapter->animator->SetFloat(definition.speedKey, value);
    } else {
        adapter->animator->speed = value;
    }
}

void AnimatorAdapter::Entry::SetTime(float value) {
    // The animator takes a fraction of the length: 0.5 seconds into a 2 second clip is 0.25.
    adapter->animator->Play(definition.stateHash, track, value / Duration());
    time = value;
    adapter->animator->Advance(0);
}

void AnimatorAdapter::Describe(Fields<AnimatorAdapter>& fields) {
    fields.Base<AAnimation>()
        .Add("animator", &AnimatorAdapter::animator)
        .Add("animations", &AnimatorAdapter::animations);
}

AnimatorAdapter::~AnimatorAdapter() {
    // The pool is shared, so entries not handed back here would stay on its active list after the
    // adapter is gone.
    for (const Ref<Entry>& entry : _tracks) ReleaseQueue(entry);
}

std::vector<std::optional<std::string>> AnimatorAdapter::AnimationList() {
    EnsureInit();
    std::vector<std::optional<std::string>> names;
    names.reserve(animations.size());
    for (const AnimationDefinition& definition : animations) {
        names.push_back(definition.clip ? std::optional(definition.clip->Name()) : std::nullopt);
    }
    return names;
}

const Animation& AnimatorAdapter::GetAnimation(int index) {
    EnsureInit();
    return animations.at(index);
}

Ref<AnimationState> AnimatorAdapter::SetAnimation(int track, int animationId, bool, float crossFadeTime) {
    // Made before the stop, because this throws for a bad track or id, and the track then keeps
    // playing.
    Entry& entry = NewEntry(track, animationId);
    StopAnimation(track);
    PlayDirect(entry, crossFadeTime);
    return entry;
}

Ref<AnimationState> AnimatorAdapter::AddAnimation(int track, int animationId, bool) {
    Entry& entry = NewEntry(track, animationId);
    if (Ref<Entry> last = CurrentEntry(track)) {
        while (last->next) last = last->next;
        // The entry waits with `isPlaying` false until `OnFrame` reaches it.
        last->next = entry;
    } else {
        PlayDirect(entry, 0);
    }
    return entry;
}

void AnimatorAdapter::StopAnimation(int track) {
    if (!CurrentEntry(track)) return;
    animator->SetLayerWeight(track, 0);
    // The whole queue is dropped along with the playing entry.
    ReleaseQueue(std::exchange(_tracks[track], nullptr));
}

bool AnimatorAdapter::IsPlaying(int track, int animationId) const {
    const Ref<Entry> current = CurrentEntry(track);
    return current && current->animationId == animationId;
}

bool AnimatorAdapter::IsPlaying(const AnimationState& state) const {
    // Compares the object itself, so a state still waiting in the queue is not playing.
    return CurrentEntry(state.track).Get() == &state;
}

bool AnimatorAdapter::EnsureInit() {
    // Runs once, so `animations` and `animator` must be set before the first call that gets here.
    if (std::exchange(_initialized, true)) return true;
    for (AnimationDefinition& definition : animations) definition.Initialize(animator);
    return true;
}

void AnimatorAdapter::OnCreate() {
    AAnimation::OnCreate();
    EnsureInit();
}

void AnimatorAdapter::OnFrame() {
    for (std::size_t track = 0; track < _tracks.size(); ++track) {
        if (!_tracks[track] || FollowAnimator(*_tracks[track])) continue;
        // The next in the queue takes over the slot, or null leaves the track empty.
        _tracks[track] = Release(*_tracks[track]);
        if (_tracks[track]) PlayDirect(*_tracks[track], 0);
    }
}

Ref<Entry> AnimatorAdapter::CurrentEntry(int track) const {
    // A track beyond the slots is simply empty; a negative one makes `at` throw.
    return track < std::ssize(_tracks) ? _tracks.at(track) : nullptr;
}

Entry& AnimatorAdapter::NewEntry(int track, int animationId) {
    EnsureInit();
    if (track < 0) throw std::out_of_range("A track is 0 or more.");
    // Looked up before the pool is asked, so that a bad id throws without taking an entry.
    const AnimationDefinition& definition = animations.at(animationId);

    Entry& entry = World::Get<EntryPool>().NewState(nullptr, track, animationId);
    // A reused entry still has the values of its last run; `Release` has already cleared `next`
    // and `isPlaying`.
    entry.speed = 1;
    entry.time = 0;
    entry.adapter = this;
    entry.definition = definition;
    return entry;
}

void AnimatorAdapter::PlayDirect(Entry& entry, float crossFadeTime) {
    // Slots are added on demand: track 3 on an empty list makes four.
    if (entry.track >= std::ssize(_tracks)) _tracks.resize(static_cast<std::size_t>(entry.track) + 1);
    _tracks[entry.track] = entry;
    // Must come before `SetSpeed`, which otherwise leaves the animator alone.
    entry.isPlaying = true;
    entry.SetSpeed(entry.speed);
    animator->SetLayerWeight(entry.track, 1);
    animator->CrossFade(entry.definition.stateHash, crossFadeTime, entry.track, 0);
    animator->Advance(0);
}

bool AnimatorAdapter::FollowAnimator(Entry& entry) const {
    // The state being faded to comes first, so that an animation fading into itself reports the
    // time of its new run.
    for (const AnimatorStateInfo& info : {animator->NextState(entry.track), animator->CurrentState(entry.track)}) {
        // An empty id is skipped, or it would match an entry whose own hash is empty.
        if (!info.id || info.id != entry.definition.stateHash) continue;
        // Normalized time 1.5 in a 2 second state gives 3 seconds, so the time grows past the
        // length while the state loops.
        entry.time = info.length * info.normalizedTime;
        return true;
    }
    return false;
}

}  // namespace Korvel::Animation
