#include "samples/harness_bench.h"

#include <algorithm>
#include <vector>

#include "devtools/harness/skinned_procedural_test_driver.h"
#include "devtools/harness/trigger_reporter.h"
#include "devtools/harness/unmanaged_dictionary_tests.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Samples {
namespace {

constexpr std::string_view MarkerName = "Marker";
constexpr float HarnessTargetSpread = 10;  ///< The strip harness draws its targets in [-10, 10].

}  // namespace

void HarnessBench::Describe(Fields<HarnessBench>& fields) {
    fields.Add("dictionary", &HarnessBench::dictionary)
        .Add("checkAfter", &HarnessBench::checkAfter)
        .Add("strip", &HarnessBench::strip)
        .Add("stripWidth", &HarnessBench::stripWidth)
        .Add("reach", &HarnessBench::reach)
        .Add("maxLean", &HarnessBench::maxLean)
        .Add("stripPieces", &HarnessBench::stripPieces)
        .Add("stripSmoothing", &HarnessBench::stripSmoothing)
        .Add("stepInterval", &HarnessBench::stepInterval)
        .Add("spheres", &HarnessBench::spheres)
        .Add("marker", &HarnessBench::marker)
        .Add("triggers", &HarnessBench::triggers)
        .Add("afterTriggers", &HarnessBench::afterTriggers);
}

void HarnessBench::OnStart() {
    _started = Time::Now();
    _checked = false;
    _nextStep = 0;
}

void HarnessBench::OnFrame() {
    if (!_checked && dictionary && Time::Now() - _started >= checkAfter) {
        _checked = true;
        dictionary->AutoTest();
    }
    if (strip && strip->strip && Time::Now() >= _nextStep) {
        _nextStep = Time::Now() + stepInterval;
        StepStrip();
    }
    if (spheres && marker) MarkSpheres();
    if (afterTriggers) {
        constexpr int TriggerTests = 3;
        const bool done = !triggers || triggers->FinishedTests() >= TriggerTests;
        if (afterTriggers->GetSceneObject().IsActiveSelf() != done) afterTriggers->GetSceneObject().SetActive(done);
    }
}

void HarnessBench::StepStrip() {
    Fx::SkinnedProcedural& skin = *strip->strip;
    if (skin.Width() != stripWidth) {
        skin.SetWidth(stripWidth);
        _stripX = strip->GetTransform().Position().x;
    }
    if (stripPieces >= 2 && skin.NumberOfPieces() != stripPieces) {
        // Shorter pieces, as many more of them, bend the same strip in smaller steps.
        const float length = skin.PieceLength() * float(skin.NumberOfPieces());
        skin.SetNumberOfPieces(stripPieces);
        skin.SetPieceLength(length / float(stripPieces));
        strip->randomXs.clear();
    }
    if (strip->randomXs.empty()) strip->RegenRandomPoses();
    // The harness draws fresh targets as a sweep ends, so they are brought within reach after every step.
    const bool fresh = strip->LerpVal == 0;
    strip->SimulateBandMovement();
    if (fresh || strip->LerpVal == 0) {
        // The strip's width lies along x and its bones only slide along x, so a bone far to the side of its
        // neighbour lays the piece between them almost flat, hair-thin. Each target stays within a fraction of a
        // piece's height of the one below it, which keeps the strip a ribbon that sways.
        const float step = maxLean * skin.PieceLength() * strip->GetTransform().LossyScale().y;
        for (std::size_t i = 0; i < strip->randomXs.size(); ++i) {
            float& x = strip->randomXs[i];
            if (std::abs(x - _stripX) > reach) x = _stripX + x / HarnessTargetSpread * reach;
            if (i > 0) x = std::clamp(x, strip->randomXs[i - 1] - step, strip->randomXs[i - 1] + step);
        }
        // Each pass sets a target between its neighbours', so that the strip turns gradually from piece to piece
        // instead of in sharp corners. An average of neighbours keeps within the lean and the reach.
        std::vector<float>& xs = strip->randomXs;
        // The pass runs in place: `previous` keeps the target before this one as it stood before the pass.
        for (int pass = 0; pass < stripSmoothing && xs.size() > 2; ++pass) {
            float previous = xs[0];
            for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
                const float current = xs[i];
                xs[i] = (previous + 2 * current + xs[i + 1]) / 4;
                previous = current;
            }
        }
    }
}

void HarnessBench::MarkSpheres() {
    for (const Ref<Transform>& child : spheres->Children()) {
        const Ref<SphereCollider> sphere = child->GetSceneObject().GetComponent<SphereCollider>();
        if (!sphere || child->Find(MarkerName)) continue;
        const Ref<Transform> shown = Instantiate(marker, {.parent = child});
        shown->GetSceneObject().SetName(std::string(MarkerName));
        shown->GetSceneObject().SetActive(true);  // The marker itself may be kept hidden.
        shown->SetLocalPosition({});
        shown->SetLocalScale(Vector3::One() * (2 * sphere->Radius()));
    }
}

}  // namespace Korvel::Samples
