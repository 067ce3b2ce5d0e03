#pragma once

#include "components/presentation/child_component.h"
#include "engine/audio/audio_source.h"

namespace Korvel::Core::Components {

/// Plays one of its clips at a time. An input below `c_maxClipCount` plays the clip of that index, if there is one.
class AudioClipPlayerComponentData final : public ChildComponent {
public:
    static constexpr int c_maxClipCount = 256;

    enum Input {
        Stop = c_maxClipCount,
        PlayIndex,  ///< Takes a clip's index.
        PlayRandom,
    };

    static void Describe(Fields<AudioClipPlayerComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    std::vector<Ref<AudioClip>> clips;
    int playOnStart = -1;  ///< A clip's index.

private:
    void PlayClip(int index);

    Ref<AudioSource> _audioSourceRes;  ///< A template; without one, a plain source is made.
    Ref<AudioSource> _instance;
};

using AudioClipPlayerComponent = ComponentDefinitionOf<AudioClipPlayerComponentData>;

}  // namespace Korvel::Core::Components
