/*
 * Adds the runner game's types to a registry, each under a text name. The names are the class
 * names without their namespaces, so classes of the same name in two namespaces would need
 * different strings here. A name is plain text that the compiler doesn't check against the class,
 * so a renamed class leaves its old name in place.
 */
#include "game/runner/register_types.h"

#include "game/runner/basic/animator_reusable.h"
#include "game/runner/basic/deactivate_on_awake.h"
#include "game/runner/basic/game_component_basic_runner.h"
#include "game/runner/basic/object_stack.h"
#include "game/runner/basic/pose_to_pose_3d_component.h"
#include "game/runner/cameras/road_camera_component.h"
#include "game/runner/cameras/runner_camera_component.h"
#include "game/runner/character/character_body.h"
#include "game/runner/character/road_runner_character.h"
#include "game/runner/props/belt_visualizer.h"
#include "game/runner/props/conveyor_belt.h"
#include "game/runner/props/flying_runner_mode.h"
#include "game/runner/props/runner_ramp.h"
#include "game/runner/runner_controller.h"

namespace Korvel {

void RegisterRunnerTypes(TypeRegistry& types) {
    using namespace Runner;
    types.Add<RunnerController>("RunnerController")
        .Add<RoadCameraComponent>("RoadCameraComponent")
        .Add<RunnerCameraComponent>("RunnerCameraComponent")
        .Add<RoadRunnerCharacter>("RoadRunnerCharacter")
        .Add<Character3D::CharacterBody>("CharacterBody");

    // The ramp has two entries: RunnerRamp does the work in the scene, and RunnerRampComponent is
    // its counterpart among a level's components.
    types.Add<RunnerRamp>("RunnerRamp")
        .Add<RunnerRampComponent>("RunnerRampComponent")
        .Add<ConveyorBelt>("ConveyorBelt")
        .Add<ShooterRunner::Helper::BeltVisualizer>("BeltVisualizer")
        .Add<FlyingRunnerMode>("FlyingRunnerMode");

    // These come from namespaces beside Runner's own, so they stay qualified.
    types.Add<BasicRunner::GameComponentBasicRunner>("GameComponentBasicRunner")
        .Add<Sindrow::PoseToPose3DComponent>("PoseToPose3DComponent")
        .Add<Oskavel::ObjectStack>("ObjectStack")
        .Add<Pelgast::AnimatorReusable>("AnimatorReusable")
        .Add<Quelbar::DeactivateOnAwake>("DeactivateOnAwake");
}

}  // namespace Korvel
