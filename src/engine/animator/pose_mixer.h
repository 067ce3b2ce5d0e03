#pragma once

#include <span>
#include <vector>

#include "engine/animator/animated_property.h"

namespace Korvel {

class AnimationClip;
struct AnimationTrack;

/// Blends clips, layer over layer, and writes the result to an object and its children.
///
/// A property's rest value is what it had before a clip took hold of it. Relative tracks and fades start from there,
/// and the property returns there once no clip keys it.
class PoseMixer {
public:
    /// Fades `clip` in over what the current layer holds so far.
    void Add(Transform& root, const AnimationClip& clip, float time, float weight);
    void EndLayer(float weight);
    /// Writes the pose, and begins the next.
    void Commit();

    /// Takes a value that a script wrote over a held pose as the new rest value.
    void AdoptOutsideChanges();
    /// Whether any clip played so far shows or hides objects.
    bool Switches() const;

private:
    /// One property of one component.
    struct Channel {
        Vector4 Read() const { return target.access->get(*target.component, index); }
        void TakeHold();
        void Write(Vector4 value);

        const AnimatedProperty* property = nullptr;
        AnimatedProperty::Target target;
        int index = 0;
        unsigned keyedAxes = 0;  ///< The others stay free for scripts.
        bool held = false;
        bool keyed = false;  ///< In the pose being mixed.
        Vector4 rest{};
        Vector4 beneath{};  ///< The layers that are done.
        Vector4 layer{};
        Vector4 sample{};
        Vector4 written{};
    };

    struct Link {
        std::size_t track;
        std::size_t channel;
    };

    struct BoundClip {
        Ref<const AnimationClip> clip;
        std::vector<Link> links;
    };

    std::span<const Link> LinksOf(Transform& root, const AnimationClip& clip);
    std::size_t ChannelFor(const AnimationTrack& track, const AnimatedProperty::Target& target);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
};

}  // namespace Korvel
