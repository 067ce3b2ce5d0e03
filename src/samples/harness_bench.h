#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class SkinnedProceduralTestDriver;
}

namespace Korvel::Test {
class UnmanagedDictionaryTests;
}

namespace Korvel::StateMachineAI {
class TriggerReporter;
}

namespace Korvel::Samples {

/// Plays the developer at the bench of test harnesses, doing what the harnesses leave to their caller: runs the
/// dictionary's checks once, after `checkAfter` seconds, widens the strip and keeps it wiggling with its targets
/// within `reach` of where it stands, in as many pieces as `stripPieces` and bent in curves rather than corners when
/// `stripSmoothing` evens its targets out, and gives every sphere of the trigger harness a see-through `marker` so that
/// the spheres can be watched. Once the trigger harness is through with its tests, which clear their spheres away,
/// it shows `afterTriggers` in their place.
class HarnessBench final : public Behaviour {
public:
    static void Describe(Fields<HarnessBench>& fields);

    Ref<Test::UnmanagedDictionaryTests> dictionary;
    float checkAfter = 0.5f;
    Ref<SkinnedProceduralTestDriver> strip;
    float stripWidth = 0.3f;
    float reach = 1;                ///< Of the strip's targets, across; the harness draws them within 10.
    float maxLean = 0.6f;           ///< How far a target may stand from the one below, in piece heights.
    int stripPieces = 0;            ///< Pieces the strip is cut into, its length kept; below 2 leaves the harness's.
    int stripSmoothing = 0;         ///< Passes that even each target out with its neighbours'.
    float stepInterval = 1 / 30.f;  ///< Seconds between the strip's steps.
    Ref<Transform> spheres;         ///< Where the trigger harness makes its spheres.
    Ref<Transform> marker;          ///< A sphere of diameter 1, to copy onto each.
    Ref<StateMachineAI::TriggerReporter> triggers;
    Ref<Transform> afterTriggers;  ///< Hidden while the trigger harness still has tests to run.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void StepStrip();
    void MarkSpheres();

    float _started = 0;
    bool _checked = false;
    float _nextStep = 0;
    float _stripX = 0;
};

}  // namespace Korvel::Samples
