#pragma once

#include "animation/a_animation.h"
#include "components/presentation/child_component.h"
#include "foundation/containers/auto_indexed_map.h"

namespace Korvel::Core::Components {

/// An animated object. An input plays the sequence whose key is its number, and answers with the seconds that the
/// first animation takes.
class AnimationComponentData final : public ChildComponent, public IRotationOwner {
public:
    static constexpr int id_playSequence = 1 << 30;               ///< Takes a sequence's key.
    static constexpr int id_playAnimation = id_playSequence + 1;  ///< Takes an animation id.
    static constexpr int id_this = id_playSequence + 2;           ///< Answers with this component.

    enum class PlayMode { LoopLast = 0, PlayStraight = 2 };

    struct Sequence {
        static void Describe(Fields<Sequence>& fields);

        int track = 0;
        std::string name;  ///< For authors only.
        std::vector<int> animations;
        float firstAnimationTime = 0;  ///< Stored, but not used.
        float crossFadeTime = 0;
        PlayMode mode = PlayMode::LoopLast;
    };
    using SequenceMap = AutoIndexedMap<Sequence>;

    static void Describe(Fields<AnimationComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion newRotation) override { rotation = newRotation; }
    const Ref<Animation::AAnimation>& Instance() const { return _instance; }

    Ref<Animation::AAnimation> animation;  ///< A template.
    SequenceMap sequences;
    int defaultAnimation = -1;  ///< Loops from the start, unless it is below 0.
    Quaternion rotation;
    Vector3 scale = Vector3::One();

private:
    float PlaySequence(int key);

    Ref<Animation::AAnimation> _instance;
};

using AnimationComponent = ComponentDefinitionOf<AnimationComponentData>;

}  // namespace Korvel::Core::Components
