#pragma once

#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/road_test.h"
#include "game/runner/runner_controller.h"

namespace Korvel::Testing {

/// A road of three pieces with a runner on it, spawned as the game spawns it.
class RunnerTest : public RoadTest {
protected:
    RunnerTest() {
        Assets().AddText("runner", R"({"RunnerController": {"moveModule": {"controller": "."}},
                                       "CharacterCapsule": {"center": [0, 1, 0]}})");
    }

    /// With the runner at that road position and side offset, beside `components`.
    Runner::RunnerController& PlayRunner(std::string_view place = R"(["road", 0, 0])", float side = 0,
                                         std::string_view components = "", int pieces = 3) {
        const std::string runner =
            fmt::format(R"("runner": {{"type": "RoadElementPrefabSpawnerComponent", "res": "runner",
                                       "roadElementData": {}, "position": [{}, 0, 0]}})",
                        place, side);
        PlayRoad(pieces, components.empty() ? runner : runner + ", " + std::string(components));
        return Runner();
    }

    Runner::RunnerController& Runner() const {
        return *Placed<Runner::RoadElementPrefabSpawnerData>().Instance()->GetComponent<Runner::RunnerController>();
    }
};

}  // namespace Korvel::Testing
