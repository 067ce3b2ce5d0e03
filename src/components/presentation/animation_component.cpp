/*
 * Creates an animated object under the component's parent and plays single animations or sequences
 * on it by signal. Start makes the instance, and playing needs it, so earlier play signals get an
 * empty answer.
 */
#include "components/presentation/animation_component.h"

namespace Korvel::Core::Components {

void AnimationComponentData::Sequence::Describe(Fields<Sequence>& fields) {
    fields.Add("track", &Sequence::track)
        .Add("name", &Sequence::name)
        .Add("animations", &Sequence::animations)
        .Add("firstAnimationTime", &Sequence::firstAnimationTime)
        .Add("crossFadeTime", &Sequence::crossFadeTime)
        .Add("mode", &Sequence::mode);
}

void AnimationComponentData::Describe(Fields<AnimationComponentData>& fields) {
    fields.Base<ChildComponent>()
        .Add("animation", &AnimationComponentData::animation)
        .Add("sequences", &AnimationComponentData::sequences)
        .Add("defaultAnimation", &AnimationComponentData::defaultAnimation)
        .Add("rotation", &AnimationComponentData::rotation)
        .Add("scale", &AnimationComponentData::scale);
}

void AnimationComponentData::Start(const InitArgs& args) {
    _instance = Instantiate(animation, {.parent = args.parentTr});
    Transform& transform = _instance->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    // A negative number means that nothing plays at the start.
    if (defaultAnimation >= 0) _instance->PlayAnimation(defaultAnimation, true);
}

Value AnimationComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    if (index == id_this) return this;
    if (!_instance) return {};
    if (index == id_playAnimation)
        return _instance->PlayAnimation(Math::ToInt(input.As<float>()), false)->PlayDuration();
    // Other inputs are themselves sequence numbers: input 2 plays sequences[2], while
    // id_playSequence reads the number from its value.
    return PlaySequence(index == id_playSequence ? Math::ToInt(input.As<float>()) : index);
}

float AnimationComponentData::PlaySequence(int key) {
    const Sequence& sequence = sequences[key];
    const auto first =
        _instance->PlayAnimation(sequence.track, sequence.animations.at(0), false, sequence.crossFadeTime);
    Ref<Animation::AnimationState> last = first;
    for (std::size_t i = 1; i < sequence.animations.size(); ++i) {
        last = _instance->QueueAnimation(sequence.track, sequence.animations[i], false);
    }
    // Only the last animation loops, after the earlier ones have played; in a sequence of one,
    // that is the first itself.
    if (sequence.mode != PlayMode::PlayStraight) last->SetLoop(true);
    // The answer is the first animation's duration, not the whole sequence's.
    return first->PlayDuration();
}

}  // namespace Korvel::Core::Components
