#pragma once

#include "game/road/road_tracker.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Runner {

/// A component that wants a tracker of its own when its object is put on the road.
class IRoadElement {
public:
    virtual ~IRoadElement() = default;
    /// `localOffset` is the object's pose as seen from the tracker's.
    virtual void SetTracker(Core::LevelPlayer& player, const RoadTracker& tracker, const Pose& localOffset) = 0;
};

/// A stored road position. In text it may be `["road", 2, 0.5]`.
struct RoadElementData {
    static void Describe(Fields<RoadElementData>& fields);

    /// Builds the road if need be, and puts `tracker` here.
    void UpdateTracker(const Core::InitArgs& initData, RoadTracker& tracker) const;
    /// With a curve of its own.
    RoadTracker CreateTracker(const Core::InitArgs& initData) const;

    ElementReference roadGenerator;
    int pieceIndex = 0;
    float percentage = 0;  ///< Of that piece's curve, from 0 to 1.
};

/// The base of level components that belong to one piece of a road.
class BaseRoadElementData : public Core::BaseComponent, public Core::IRotationOwner {
public:
    static void Describe(Fields<BaseRoadElementData>& fields);

    void Start(const InitArgs&) override {}
    /// For tools that build a road ahead of time; the game doesn't call it.
    virtual void RoadCreated(RoadGeneratorData&) {}

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    Quaternion rotation;
    int parentIndex = 0;  ///< Among the road's items.
    ElementReference roadGenerator = ElementReference::None;
};
using BaseRoadElementComponent = Core::ComponentDefinitionOf<BaseRoadElementData>;

}  // namespace Korvel::Runner
