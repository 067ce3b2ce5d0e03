#pragma once

#include <vector>

#include "animation/curve.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"

namespace Korvel {
class RigidBody;
}

namespace Korvel::Core::Components {

/// A recorded 3D movement: curves of position and of Euler angles over a total time.
class Movement3D {
public:
    struct AnimationData {
        static void Describe(Fields<AnimationData>& fields);

        bool IsReady() const { return !curves.empty(); }

        std::vector<Animation::Curve> curves;
    };

    /// Three curves, for x, y and z.
    struct AnimationVectorData : AnimationData {
        static void Describe(Fields<AnimationVectorData>& fields);

        void Init(Vector3 value);
        /// Zero while not ready.
        Vector3 Evaluate(float time) const;
        /// Adds a key at `time` to each curve, for tools that record a movement.
        void Update(Vector3 value, float time);
        void EnsureInit();
    };

    static void Describe(Fields<Movement3D>& fields);

    AnimationVectorData positionData;
    float totalTime = 0.0f;            ///< Seconds.
    AnimationVectorData rotationData;  ///< Degrees.
};

/// Plays a recorded 3D movement on 3D bodies, each with its own time and position offset, moving them by physics.
class Movement3DComponentData final : public Wired<BaseComponent> {
public:
    enum class Mode { Normal = 0, Loop = 1, PingPongLoop = 2, ContinueFromEnd = 3, ResetOnFinish = 4 };
    enum class MovementDirection { Forward = 1, Backward = -1 };
    enum class OffsetMode { None = 0, Ordered = 1, ManuallySet = 2 };
    enum Input { PlayForward = 0, PlayBackward = 1, Rewind = 2, Pause = 3, Select = 4, SetTime = 5 };
    enum Output { AskForBodies = 0, PastEnd = 1, PastStart = 2 };

    struct OffsetInfo {
        static void Describe(Fields<OffsetInfo>& fields);
        static OffsetInfo GetOffsetInfoByIndex(const OffsetInfo& info, int index);

        float time = 0.0f;
        Vector3 position;
        Quaternion rotation;
    };

    struct MovingBody3D {
        Ref<RigidBody> rigidbody;
        float time = 0.0f;
        int direction = 0;  ///< 1, -1, or 0 while paused.
        int loopingDirection = 1;
        OffsetInfo offsetInfo;
        Vector3 positionOffset;
    };

    static void Describe(Fields<Movement3DComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override { _updater.Stop(); }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    const std::vector<MovingBody3D>& Bodies() const { return _movingBodies; }

    Movement3D movement;
    bool autoStart = true;
    OffsetMode offsetMode = OffsetMode::None;
    std::vector<OffsetInfo> offsets;
    Mode mode = Mode::Normal;
    MovementDirection movementDirection = MovementDirection::Forward;

private:
    void Collect(const Value& data, bool completed);
    OffsetInfo OffsetFor(int index) const;
    void EnsureRunning();
    void Update(float accumulatedTime);
    /// Advances by the mode; the output to fire, or -1.
    int StepBody(MovingBody3D& body, float dt) const;
    float MapTime(float time) const;
    Vector3 PositionAt(const MovingBody3D& body, float time) const;
    template <class F>
    void ForAddressed(const F& action);

    Ref<Core::LevelPlayer> _player;
    ActionManager::Routine _updater;
    std::vector<MovingBody3D> _movingBodies;
    int _selection = -1;
};
using Movement3DComponent = ComponentDefinitionOf<Movement3DComponentData>;

}  // namespace Korvel::Core::Components
