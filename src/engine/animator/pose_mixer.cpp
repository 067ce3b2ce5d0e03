/*
 * Binds clip tracks to component properties, blends them and writes the outcome. A pose is built
 * by one or more calls of Add for a layer, then EndLayer, repeated per layer, then Commit; what
 * was added without an EndLayer doesn't reach the object. Each Channel carries a value through
 * these stages: sample within a clip, layer within a layer, beneath for the finished layers. The
 * links from tracks to channels are made on a clip's first use and kept.
 */
#include "engine/animator/pose_mixer.h"

#include <algorithm>

#include "engine/animator/animation_clip.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel {
namespace {

// One bit per component of a Vector4, the lowest for component 0.
constexpr unsigned EveryAxis = 0b1111;

/// The path may start at any depth, so that a limb goes by its name alone.
Ref<Transform> FindBelow(Transform& root, const std::string& path) {
    if (Ref<Transform> found = root.Find(path)) return found;
    // Depth first: if two children both have a match below them, the earlier child's wins.
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Ref<Transform> found = FindBelow(root.GetChild(i), path)) return found;
    }
    return nullptr;
}

std::vector<AnimatedProperty::Target> TargetsOf(const AnimationTrack& track, Transform& root) {
    const Ref<Transform> object = FindBelow(root, track.path);
    return object ? track.property->TargetsOn(*object) : std::vector<AnimatedProperty::Target>();
}

}  // namespace

void PoseMixer::Channel::TakeHold() {
    if (keyed || !target.component) return;
    // Read just when the hold begins. In later poses the property contains the mixer's own output,
    // which must not become the rest value.
    if (!held) rest = written = Read();
    beneath = layer = sample = rest;
    keyed = held = true;
}

void PoseMixer::Channel::Write(Vector4 value) {
    // Euler angles that are read back need not be the ones written, so a rotation is always written whole.
    if (keyedAxes != EveryAxis && property->kind != AnimatedProperty::Kind::Angles) {
        const Vector4 current = Read();
        // If x alone is keyed (0b0001) and a script moved y to 5, y is written back as 5 and its
        // rest value becomes 5.
        for (int axis = 0; axis < 4; ++axis) {
            if (!(keyedAxes >> axis & 1)) value[axis] = rest[axis] = current[axis];
        }
    }
    // Stored before the setter runs: the setter may run scripts that add channels, and that can
    // move this channel in memory.
    written = value;
    target.access->set(*target.component, index, value);
}

void PoseMixer::Add(Transform& root, const AnimationClip& clip, float time, float weight) {
    for (const Link& link : LinksOf(root, clip)) {
        Channel& channel = _channels[link.channel];
        channel.TakeHold();
        // Tracks that key different axes of one channel build on the same sample in turn.
        channel.sample = clip.tracks[link.track].Over(channel.sample, time);
    }
    // Covers channels that this clip doesn't key as well. Their sample still equals beneath, so
    // they fade towards it: with beneath 0, layer 10 and weight 0.25, a linear mix gives 7.5.
    for (Channel& channel : _channels) {
        if (!channel.keyed) continue;
        channel.layer = channel.property->Mix(channel.layer, channel.sample, weight);
        channel.sample = channel.beneath;
    }
}

void PoseMixer::EndLayer(float weight) {
    for (Channel& channel : _channels) {
        if (!channel.keyed) continue;
        // The blended layer becomes the ground on which the next one starts.
        channel.beneath = channel.layer = channel.sample =
            channel.property->Mix(channel.beneath, channel.layer, weight);
    }
}

void PoseMixer::Commit() {
    // By index: showing an object runs its scripts, and those may play a clip that adds channels.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        if (!channel.held || !channel.target.component) continue;
        // A channel keyed in this pose stays held and starts the next one unkeyed. One that was
        // held but not keyed is let go, and gets its rest value back in the same step.
        channel.held = std::exchange(channel.keyed, false);
        channel.Write(channel.held ? channel.beneath : channel.rest);
    }
}

void PoseMixer::AdoptOutsideChanges() {
    for (Channel& channel : _channels) {
        if (!channel.held || !channel.target.component) continue;
        const Vector4 current = channel.Read();
        Vector4 expected = channel.written;
        if (channel.property->kind != AnimatedProperty::Kind::Angles) {
            for (int axis = 0; axis < 4; ++axis) {
                // Axes that no track keys belong to scripts, so a change there doesn't count as a
                // difference.
                if (!(channel.keyedAxes >> axis & 1)) expected[axis] = current[axis];
            }
        }
        // If the rest value was 1, the mixer wrote 4 and a script then wrote 6, the property will
        // return to 6 instead of 1.
        if (!channel.property->Same(current, expected)) channel.rest = channel.written = current;
    }
}

bool PoseMixer::Switches() const {
    return std::ranges::any_of(
        _channels, [](const Channel& channel) { return channel.property->kind == AnimatedProperty::Kind::Switch; });
}

std::span<const PoseMixer::Link> PoseMixer::LinksOf(Transform& root, const AnimationClip& clip) {
    // The root isn't part of the lookup, so a mixer has to be used with one root. Binding once
    // also means that a missing target is reported once per clip, not per pose.
    for (const BoundClip& bound : _clips) {
        if (bound.clip.Get() == &clip) return bound.links;
    }
    std::vector<Link> links;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        const std::vector<AnimatedProperty::Target> targets = TargetsOf(track, root);
        if (targets.empty() && !track.optional) {
            Log::Warning("{}: clip \"{}\" finds no \"{}:{}\" to animate", root.Name(), clip.Name(), track.path,
                         track.property->name);
        }
        for (const AnimatedProperty::Target& target : targets) links.push_back({i, ChannelFor(track, target)});
    }
    _clips.push_back({&clip, std::move(links)});
    return _clips.back().links;
}

std::size_t PoseMixer::ChannelFor(const AnimationTrack& track, const AnimatedProperty::Target& target) {
    // Clips that animate the same property share a channel, which is what lets them blend into
    // each other.
    auto channel = std::ranges::find_if(_channels, [&](const Channel& each) {
        return each.property == track.property && each.index == track.index &&
               each.target.component == target.component;
    });
    if (channel == _channels.end()) channel = _channels.insert(channel, {track.property, target, track.index});
    // Tracks for axes 0 and 2 together give 0b0101. Bits are added by later clips too, and stay
    // set.
    channel->keyedAxes |= track.axis == AnimationTrack::AllAxes ? EveryAxis : 1u << track.axis;
    // An index, because a later insertion may reallocate the channels.
    return static_cast<std::size_t>(channel - _channels.begin());
}

}  // namespace Korvel
