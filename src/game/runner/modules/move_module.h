#pragma once

#include "engine/physics3d/character_capsule.h"
#include "game/road/road_tracker.h"
#include "game/runner/modules/move_data.h"

namespace Korvel::Runner {

class GroundModule;

enum class UpOffsetMode {
    AllignToRoad,      ///< The runner leans with the road.
    AllignToRoadRoot,  ///< It stays upright, and its speed is measured on the level.
};

/// Moves a runner's anchor along the road, and its capsule after the anchor.
class MoveModule {
public:
    static void Describe(Fields<MoveModule>& fields);

    /// The distance along the road that covers a level `step`.
    static float GetRootModeStep(Vector3 step, Vector3 roadForward);

    void Init(const Pose& localOffset, const RoadTracker& tracker);
    /// One frame of movement, starting from `position`.
    CharacterCapsule::Blocked Update(Transform& runner, RoadTracker& tracker, const GroundModule& ground, Vector2 input,
                                     float deltaTime, Vector3 position);

    const Pose& AnchorePose() const { return _anchorPose; }
    float SideOffset() const { return _sideOffset; }
    float UpOffset() const { return _upOffset; }
    Vector3 Velocity() const { return controller->Velocity(); }
    float Height() const { return controller->Height(); }

    Ref<CharacterCapsule> controller;
    MoveData moveData;  ///< This frame's, as the modifiers left it.
    UpOffsetMode upOffsetMode = UpOffsetMode::AllignToRoad;

private:
    void UpdateCurrentValues(RoadTracker& tracker, Vector3 position);
    void ApplyInput(RoadTracker& tracker, Vector2 input, float deltaTime);
    void UpdateAnchor(const RoadTracker& tracker);
    Vector3 MotionToTarget(const Transform& runner, Vector3 position);
    void ApplyGravity(Vector3& motion, const GroundModule& ground, float deltaTime) const;
    void UpdateRotation(Transform& runner, Vector2 input, float deltaTime) const;

    Vector3 LookDirection(Vector2 input) const;
    /// The direction in which distances are measured.
    Vector3 Heading(const Pose& road) const;
    Vector3 GetRootModeForward(const Pose& road) const;
    float ToRoadDistance(float distance, const Pose& road) const;

    Pose _anchorPose;
    float _sideOffset = 0;
    float _upOffset = 0;
    Vector3 _roadUpDirection = Vector3::Up();
};

}  // namespace Korvel::Runner
