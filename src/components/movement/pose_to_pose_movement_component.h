#pragma once

#include <vector>

#include "animation/curve.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::Core::Components {

/// Moves 2D bodies from where they are to one of its poses over a set time along an easing curve, and on to the
/// next pose where a pose says so.
class PoseToPoseMovementComponentData final : public Wired<BaseComponent>, public IRotationOwner {
public:
    enum Input { MoveTo = 0, PlaceAt = 1, Halt = 2, Select = 3, CountPoses = 10 };
    enum Output { AskForBodies = 0 };

    /// Relative to the component.
    struct Pose {
        static void Describe(Fields<Pose>& fields);

        /// The pose to move on to once this one is reached; -1 stops here.
        int AutoPlay() const { return ~_autoPlay; }
        void SetAutoPlay(int index) { _autoPlay = ~index; }

        Vector2 position;
        float angle = 0.0f;  ///< Degrees.
        int _autoPlay = 0;   ///< Stored complemented, so that the stored default means "stop here".
    };

    enum class SpeedMode { ConstantTime = 0, AccelerationSpeed = 1 };

    struct SpeedModule {
        static void Describe(Fields<SpeedModule>& fields);

        float Time() const { return value; }
        float Speed() const { return value; }
        float Acceleration() const { return value2; }

        SpeedMode mode = SpeedMode::ConstantTime;
        float value = 0.0f;
        float value2 = 0.0f;
        Animation::Curve easeMode;  ///< Share of the way by share of the time.
    };

    struct MovingObject {
        Ref<RigidBody2D> body;
        int targetIndex = -1;
        Pose startPose;
        float startTime = 0.0f;
        bool updated = false;
    };

    static void Describe(Fields<PoseToPoseMovementComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override { _routine.Stop(); }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    /// Pose `index` in the world.
    Pose GetRealPos(int index) const;
    const std::vector<MovingObject>& Objects() const { return _objects; }

    std::vector<Pose> poses;
    SpeedModule speedModule;
    int initialPoseIndex = -1;  ///< Where bodies are put when collected; negative for nowhere.

private:
    void Collect(const Value& data, bool completed);
    void StartMoving(MovingObject& object, int target);
    static Pose CurrentPose(const RigidBody2D& body);
    void Drive(MovingObject& object, const Pose& pose, float dt) const;
    void EnsureRunning();
    void Update(float accumulatedTime);
    template <class F>
    void ForAddressed(const F& action);

    Quaternion _rotation;
    int _selectedIndex = -1;
    Ref<Core::LevelPlayer> _player;
    ActionManager::Routine _routine;
    std::vector<MovingObject> _objects;
    float _cachedAngle = 0.0f;
};
using PoseToPoseMovementComponent = ComponentDefinitionOf<PoseToPoseMovementComponentData>;

}  // namespace Korvel::Core::Components
