#pragma once

#include <unordered_map>

#include "animation/curve.h"
#include "engine/animator/state_id.h"
#include "foundation/relays/contact_relays.h"
#include "game/runner/modules/modifier_manager.h"
#include "level/model/component_definition.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Runner {

/// Carries a runner that enters its trigger along a curve of heights above the ramp.
class RunnerRamp final : public Component, public TriggerListener, public IRunnerModifier {
public:
    struct Range {
        static void Describe(Fields<Range>& fields);

        float Clamp(float value) const { return Math::Clamp(value, min, max); }

        float min = 0;
        float max = 0;
    };

    struct Configuration {
        static void Describe(Fields<Configuration>& fields);

        float TotalDistance();
        float EvaluateHeight(float distance);

        Animation::Curve heightByDistance;
        float curveDistanceMultiplayer = 10;
        float curveHeightMultiplayer = 4;
        Range accurateForSpeeds{3, 12};
    };

    static void Describe(Fields<RunnerRamp>& fields);

    void TriggerBegan(TriggerCallbacks& sender, Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Collider&) override {}
    bool Modify(float modifierTime, MoveData& data, Pose& pose, RunnerController& controller) override;

    /// How far the jump advances in this frame. Anything that moves forward at all advances at the greatest of
    /// `accurateForSpeeds`, so a jump always takes the same time; the levels' gaps are spaced for that.
    float CalculateStep(Vector3 velocity) const;

    Configuration configuration;
    Ref<Collider> trigger;
    Ref<Animator> animator;  ///< Stored, but without effect, as is `jumpAnimation`.
    StateId jumpAnimation;

protected:
    void OnCreate() override;

private:
    struct JumpProgress {
        float lastDistance = 0;
    };

    std::unordered_map<Ref<RunnerController>, JumpProgress> _jumpProgresses;
};

/// A ramp's entry among a level's components. It does nothing: the template's `RunnerRamp` does the work.
class RunnerRampData final : public Core::BaseComponent {
public:
    void Start(const InitArgs&) override {}
};
using RunnerRampComponent = Core::ComponentDefinitionOf<RunnerRampData>;

}  // namespace Korvel::Runner
