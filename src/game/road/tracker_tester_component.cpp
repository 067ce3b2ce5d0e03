/*
 * Gets a tracker from whatever is wired to the output, builds a cube under the player and starts a
 * routine that moves the tracker and puts the cube over it.
 */
#include "game/road/tracker_tester_component.h"

#include "engine/core/fields/text_node.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/model.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

// Both are in the measure of `MoveForward`, so on a straight 10 comes to about 6.7 real units, per
// second here and per press for `Skip`.
constexpr float Speed = 10;
constexpr float Skip = 10;
constexpr float Height = 5;

}  // namespace

void TrackerTesterData::Describe(Fields<TrackerTesterData>& fields) {
    fields.Base<BaseComponent>().Add("connections", &TrackerTesterData::_connections);
}

void TrackerTesterData::Start(const InitArgs& args) {
    _tracker = Fire(AskForTracker).As<RoadTracker>();
    _cube = std::make_shared<Mesh>(Shapes::ReadModel(TextNode(TextDocument("cube", R"({"box": 1})"))));
    SceneObject& cube = SceneObject::Create("Cube", args.player->GetTransform());
    cube.AddComponent<MeshRenderer>().mesh = _cube;
    _test = cube.GetTransform();
    args.player->GetRoutineManager().DoRoutine(Bind(this, &TrackerTesterData::Update));
}

void TrackerTesterData::Update() {
    if (Input::WasPointerPressed()) _tracker.MoveForward(Skip);
    _tracker.MoveForward(Time::Delta() * Speed);
    const Pose road = _tracker.Current();
    // Raised along the world's up, not the road's, so on a slope the cube is still straight above
    // the curve.
    _test->SetPose({road.position + Vector3::Up() * Height, road.rotation});
}

}  // namespace Korvel::Runner
