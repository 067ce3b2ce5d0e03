#pragma once

#include "game/road/road_tracker.h"
#include "level/model/component_definition.h"

namespace Korvel {
class Mesh;
}

namespace Korvel::Runner {

/// Flies a cube above a road to show its curve. A press makes it skip ahead.
class TrackerTesterData final : public Core::WiredComponent {
public:
    enum Output { AskForTracker = 0 };

    static void Describe(Fields<TrackerTesterData>& fields);

    void Start(const InitArgs& args) override;

private:
    void Update();

    RoadTracker _tracker;
    Ref<Transform> _test;
    std::shared_ptr<Mesh> _cube;
};
using TrackerTesterComponent = Core::ComponentDefinitionOf<TrackerTesterData>;

}  // namespace Korvel::Runner
