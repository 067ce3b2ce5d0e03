#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields/fields.h"

namespace Korvel {

class Transform;
/// Bends the side-view camera's position; the platformer kit defines it.
class ISide2DCameraModifier;

/// How the side-view camera frames and follows its target. An offset rate is a fraction of half the frame.
struct Side2DCameraData {
    /// A centre point: an object's position while that is alive, else a fixed one.
    class CenterData {
    public:
        static void Describe(Fields<CenterData>& fields);

        Vector3 Position() const;
        /// Also lets go of the centre object.
        void SetPosition(Vector3 position);
        const Ref<Transform>& CenterObject() const { return _centerObject; }
        void SetCenterObject(Ref<Transform> centerObject) { _centerObject = std::move(centerObject); }

    private:
        Ref<Transform> _centerObject;
        Vector3 _pos;
    };

    static void Describe(Fields<Side2DCameraData>& fields);

    std::shared_ptr<Side2DCameraData> Clone() const { return std::make_shared<Side2DCameraData>(*this); }

    float maxZOffset = 25;
    bool snapGround = true;                ///< Keeps the vertical offset while the target jumps near the ground.
    float snapBreakOffset = 0.7f;          ///< The vertical offset rate beyond which snapping is given up.
    float maxHorizonralOffsetRate = 0.2f;  ///< How far the target may stray sideways from the frame's centre.
    Vector3 followForce{10, 10, 10};       ///< Approach acceleration on each axis.
    float zOffset = 15;                    ///< The camera stands at z = -zOffset.
    Vector2 movementRate{1, 1};            ///< 0 frames the centre point, 1 the target.
    float verticalOffset = -0.5f;          ///< Offset rate while the target is on the ground.
    float horizontalOffset = 0;
    float verticalOffsetAir = 0;
    CenterData centerData;
    std::vector<Ref<ISide2DCameraModifier>> modifiers;  ///< Run-time state: not stored.
};

}  // namespace Korvel
