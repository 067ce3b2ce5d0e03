#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "geometry/paths/bezier_path_3d.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {

/// A row of object templates along a path: a sampling step, how many steps lie between two placements, and the
/// templates to choose from. It yields the poses one by one and makes nothing itself.
class BezierRepeaterComponentData final : public Core::BaseComponent, public Core::IRotationOwner {
public:
    enum class StepType { Percentage = 0, SmallAccurate = 1 };

    struct Step {
        static void Describe(Fields<Step>& fields);

        StepType type = StepType::Percentage;
        float value = 0.1f;  ///< A share of a segment, or a length.
    };

    struct Repeater {
        static void Describe(Fields<Repeater>& fields);

        /// Gives it a path of its own when it has none.
        void EnsurePath();
        Ref<Component> GetRandomReference() const;
        /// Every template there, a path of two points or more, and steps that go somewhere.
        bool IsValid() const;

        std::vector<Ref<Component>> prefabReferences;
        Step sampleStep;
        int stepPerSpawn = 1;
        std::shared_ptr<BezierPath3D> path;
    };

    /// Walks the placements. It holds a copy of the settings, but reads the path that they share.
    class PoseEnumerator {
    public:
        PoseEnumerator(Pose parent, Repeater data);

        /// To the next placement; false at the path's end.
        bool MoveNext();
        /// In the component's own space.
        const Pose& Current() const { return _current; }
        Pose WorldSpaceCurrent() const;

    private:
        Pose _parent;
        Repeater _data;
        BezierPath3D::SegmentEnumerator _enumerator;
        Pose _current;
    };

    static void Describe(Fields<BezierRepeaterComponentData>& fields);

    void Start(const InitArgs& /*args*/) override {}
    PoseEnumerator GetEnumerator() const;

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    Quaternion rotation;
    Repeater repeater;
};
using BezierRepeaterComponent = Core::ComponentDefinitionOf<BezierRepeaterComponentData>;

/// Holds the settings of a row along a path on a scene object.
class BezierRepeater final : public Behaviour {
public:
    static void Describe(Fields<BezierRepeater>& fields);

    BezierRepeaterComponentData::Repeater repeater;
};

}  // namespace Korvel
