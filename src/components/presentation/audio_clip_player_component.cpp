/*
 * Owns one audio source, made in `Start`, and swaps clips on it. Playing at the start, by number
 * and at random all end in `PlayClip`, which checks the index, so that its callers need not.
 */
#include "components/presentation/audio_clip_player_component.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace Korvel::Core::Components {

void AudioClipPlayerComponentData::Describe(Fields<AudioClipPlayerComponentData>& fields) {
    fields.Base<ChildComponent>()
        .Add("_audioSourceRes", &AudioClipPlayerComponentData::_audioSourceRes)
        .Add("clips", &AudioClipPlayerComponentData::clips)
        .Add("playOnStart", &AudioClipPlayerComponentData::playOnStart);
}

void AudioClipPlayerComponentData::Start(const InitArgs& args) {
    _instance = _audioSourceRes ? Instantiate(_audioSourceRes, {.parent = args.parentTr})
                                : Ref(SceneObject::Create("audio", args.parentTr).AddComponent<AudioSource>());
    _instance->GetTransform().SetLocalPosition(position);
    PlayClip(playOnStart);
}

Value AudioClipPlayerComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    // There is no source before `Start`, so an earlier input is dropped.
    if (!_instance) return {};
    switch (index) {
        case Stop: _instance->Stop(); break;
        case PlayIndex: PlayClip(Math::ToInt(input.As<float>())); break;
        // With no clips, whatever number comes back fails the check in `PlayClip`.
        case PlayRandom: PlayClip(Random::Range(0, static_cast<int>(clips.size()))); break;
        // With three clips, inputs 0 to 2 play them, and any other number that gets here does
        // nothing.
        default: PlayClip(index);
    }
    return {};
}

void AudioClipPlayerComponentData::PlayClip(int index) {
    if (index < 0 || index >= std::ssize(clips)) return;
    _instance->clip = clips[index];
    _instance->Play();
}

}  // namespace Korvel::Core::Components
