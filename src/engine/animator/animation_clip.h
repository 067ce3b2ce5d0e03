#pragma once

#include <string>
#include <vector>

#include "engine/animator/animated_property.h"
#include "engine/assets/asset.h"
#include "engine/tween/ease.h"

namespace Korvel {

/// The keys of one property of one object.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vector4 value;
        Ease ease = Ease::Smooth;  ///< Of the way here from the key before.
    };

    static constexpr int AllAxes = -1;

    /// Reads one member of a clip's "tracks"; see docs/reference/animation.md.
    static AnimationTrack Read(const TextNode& text);

    /// Before the first key and after the last, those hold.
    Vector4 Sample(float time) const;
    /// The pose `beneath` with this track played over it.
    Vector4 Over(Vector4 beneath, float time) const;

    std::string path;  ///< Empty for the animated object itself.
    const AnimatedProperty* property = nullptr;
    int index = 0;  ///< Of an indexed property.
    int axis = AllAxes;
    bool relative = false;
    bool optional = false;  ///< Whether an object may lack the target without a warning.
    std::vector<Key> keys;  ///< At least one, in order of time.
};

/// Keyed motion for an object and its children.
class AnimationClip final : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// Reads "tracks", "length" and "loop", and ignores any other member.
    void ReadMotion(const TextNode& text);

    /// The time at which to sample it after `rounds` of its length have played.
    float TimeAfter(double rounds) const;

    std::vector<AnimationTrack> tracks;
    float length = 1;  ///< Seconds; always above 0.
    bool loop = false;
};

}  // namespace Korvel
