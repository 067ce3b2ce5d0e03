#pragma once

#include <vector>

#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Sindrow {

/// Walks the object that output 0 answers with through a list of poses, at a steady speed.
class PoseToPose3DData final : public Core::WiredComponent {
public:
    enum Input { Resume = 0, Pause = 1 };
    enum Output { AskForTarget = 0 };
    enum class MoveType {
        TargetBased,     ///< Poses are offsets from where the object stood.
        WorldPose,       ///< Poses are in the world.
        ComponentBased,  ///< Poses are offsets from the component.
    };

    static void Describe(Fields<PoseToPose3DData>& fields);

    void Start(const InitArgs& args) override;
    void LateStart(bool complete);
    void OnLevelStarted();
    /// Every frame, once the level has started.
    void NUpdate();
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    MoveType moveType = MoveType::TargetBased;
    std::vector<Pose> poses;
    bool waitForLevelStart = true;
    float moveSpeed = 5;    ///< Units per second.
    float rotateSpeed = 0;  ///< Degrees per second; with `lookAtTargetPose`, how far the forward vector moves a second.
    bool loop = false;
    bool startOnAwake = true;
    bool lookAtTargetPose = false;  ///< Faces where it goes, instead of turning as the poses do.

private:
    Vector3 Goal(const Pose& pose) const;

    Ref<Transform> _target;
    Vector3 _basePos;
    int _currentPose = 0;
    bool _animationStarted = false;
};
using PoseToPose3DComponent = Core::ComponentDefinitionOf<PoseToPose3DData>;

}  // namespace Korvel::Sindrow
