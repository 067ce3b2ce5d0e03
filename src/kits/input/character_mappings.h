#pragma once

#include <span>

#include "animation/animation_spliter.h"
#include "engine/scene/component.h"
#include "kits/input/character_mapping_scheme.h"

namespace Korvel {

/// How long each division of a mapped animation lasts for one user of it.
struct AnimationSplitDurations {
    static void Describe(Fields<AnimationSplitDurations>& fields);

    MappingHash splitterId;
    std::vector<float> durations;
};

/// Binds the names of a scheme to this character's own animations, attachments and modules. The first match wins.
class CharacterMappings final : public Component {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        MappingHash hash;
        Ref<Component> module;  ///< A state module.
    };

    class AimationSplit {
    public:
        static void Describe(Fields<AimationSplit>& fields);

        /// Does nothing for the owner that set them last.
        void SetDurations(const Ref<Object>& owner, std::span<const float> durations);

        MappingHash hash;
        Animation::AnimationSpliter spliter;
        int track = 0;

    private:
        Ref<Object> _lastOwner;
    };

    struct AnimationAttachment {
        static void Describe(Fields<AnimationAttachment>& fields);

        MappingHash hash;
        std::string boneName;
        std::string visualName;
    };

    /// The answer for a module, an animation or a track that isn't mapped.
    static constexpr int NotFound = -1;

    static void Describe(Fields<CharacterMappings>& fields);

    int GetModuleIndex(MappingHash hash) const;
    /// The splitter, re-timed to `durations`; null when it isn't mapped.
    Animation::AnimationSpliter* GetAnimation(const Ref<Object>& owner, const AnimationSplitDurations& durations,
                                              int& track);
    /// The animation's id.
    int GetAnimation(const Ref<Object>& owner, MappingHash hash, int& track);

    Ref<CharacterMappingScheme> scheme;
    std::vector<State> modules;
    std::vector<AimationSplit> animations;
    std::vector<AnimationAttachment> animationAttachments;

private:
    Animation::AnimationSpliter* FindSpliter(MappingHash hash, int& track);
};

}  // namespace Korvel
