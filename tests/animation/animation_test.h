/*
 * Supplies the fixture that the adapter and timing tests share: an adapter and its animator, built
 * from one JSON object.
 */
#pragma once

#include "animation/animator_adapter.h"
#include "animation/register_types.h"
#include "engine/animator/animator.h"
#include "support/test_world.h"

namespace Korvel::Animation {

/// An adapter whose one-shots return to an empty state.
class AnimationTest : public Testing::WorldTest {
protected:
    // Indices into "animations" below, so the two orders must match; `Blank` is the empty entry.
    enum Id { Walk, Hit, Swing, Wave, Blank };

    AnimationTest() : WorldTest(RegisterAnimationTypes) {}

    // Gives -1 for an idle track, as 0 is `Walk`.
    int Playing(int track = 0) const {
        return adapter->GetCurrent(track) ? adapter->GetCurrent(track)->animationId : -1;
    }

    // "wave" exists only in the second layer, so it is played on track 1. "swing" takes its speed
    // from the parameter "pace".
    const Ref<AnimatorAdapter> adapter = Spawn<AnimatorAdapter>(R"({
        "AnimatorAdapter": {"animator": ".",
            "animations": ["walk", "hit", {"state": "swing", "speedKey": "pace"}, "wave", {}]},
        "Animator": {"controller": {"parameters": {"pace": 1},
            "states": {
                "rest": {},
                "walk": {"loop": true, "tracks": {"position.x": ["linear", [0, 0], [2, 8]]}},
                "hit": {"length": 0.5, "next": "rest"},
                "swing": {"speedParameter": "pace", "next": "rest"}},
            "layers": [{"states": {"rest": {}, "wave": {"loop": true}}}]}}})");
    const Ref<Animator> animator = adapter->animator;
};

}  // namespace Korvel::Animation
