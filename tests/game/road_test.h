#pragma once

#include "game/register_types.h"
#include "game/road/road_generator_component.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel::Testing {

/// Matches a vector within `tolerance` of `expected`, for places that physics or curve estimates settle.
MATCHER_P2(IsWithin, expected, tolerance, "") {
    return (arg - expected).Magnitude() <= tolerance;
}

/// Levels on a road of straight pieces, each 10 long with a floor, laid along +z from the origin.
class RoadTest : public LevelTest {
protected:
    RoadTest() : LevelTest(RegisterGameTypes) {
        Assets().AddText("road/straight", R"({
            "BasicRoadPiece": {"endPoints": [{"rotation": [0, 180, 0]}, {"position": [0, 0, 10]}]},
            "children": {"Floor": {"position": [0, -0.5, 5], "BoxCollider": {"size": [20, 1, 10]}}}})");
    }

    /// A level with a road of `pieces` straight pieces under the name "road", beside `components`.
    Core::LevelPlayer& PlayRoad(int pieces, std::string_view components = "") {
        std::string items;
        for (int i = 0; i < pieces; ++i) items += i ? ", 0" : "0";
        return Play(fmt::format(R"({{"road": {{"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"],
                                             "items": [{}]}}{}{}}})",
                                items, components.empty() ? "" : ", ", components));
    }

    Runner::RoadGeneratorData& Road() const { return Placed<Runner::RoadGeneratorData>(); }
};

}  // namespace Korvel::Testing
