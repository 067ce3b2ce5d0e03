#pragma once

#include <string>

#include "engine/core/math/pose.h"
#include "foundation/containers/auto_indexed_map.h"

namespace Korvel {
class Camera;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Core::Components {

/// Decides which of a level's switched-on cameras drives the view: the one of highest priority, and among equals the
/// one that already does. A priority of -1 or less never does.
class CameraManager final : public Object {
public:
    static constexpr const char* c_tag = "kwCmMng";

    struct CameraData {
        static void Describe(Fields<CameraData>& fields);

        Vector3 moveForce{10, 10, 10};  ///< How hard the position is pulled along each axis.
        float angularMoveForce = 1;
        Pose offset;  ///< Relative to the target's pose.
    };

    class ICamera {
    public:
        virtual ~ICamera() = default;

        virtual const std::string& Title() const = 0;
        virtual int Priority() const = 0;
        virtual const CameraData& GetData() const = 0;
        virtual Ref<Camera> CameraToUpdate() const = 0;

        virtual void Activated() = 0;
        virtual void Deactivated() = 0;
        /// Called once a frame while it is the active one.
        virtual void UpdateCamera() = 0;
        virtual void TeleportToTarget() = 0;
    };

    /// The level's manager, made and set ticking on first use.
    static CameraManager& Get(LevelPlayer& player);

    Ref<ICamera> ActiveCamera() const { return _activeId == NoCamera ? nullptr : _activeDatas[_activeId]; }
    /// Null when no camera is active.
    const CameraData* ActiveData() const;
    int ActivePriority() const;

    void Activate(ICamera& camera);
    /// False when it was not switched on.
    bool Deactivate(ICamera& camera);
    void CameraUpdate();

private:
    static constexpr int NoCamera = -1;
    static constexpr int NoPriority = -1;

    int StrongestCamera() const;
    void SwitchTo(int id, const Ref<ICamera>& previous);

    AutoIndexedMap<Ref<ICamera>> _activeDatas;
    int _activeId = NoCamera;
};

}  // namespace Korvel::Core::Components
