#pragma once

#include "game/runner/modules/modifier_manager.h"
#include "level/model/component_extension.h"

namespace Korvel::Farlisk {
class CollectibleFallTrigger;
}

namespace Korvel::Shooter {

class LevelEndMenu;

/// The object of the default level end. Once the runner reaches the end line, it stops the runner for good, shows the
/// countdown and switches to the level-end camera.
class LevelEnd final : public Component, public Core::Components::IComponentExtension, public Runner::IRunnerModifier {
public:
    /// The range of the gun at the level end, in seconds of bullet flight.
    static constexpr float EndBulletLifetime = 1;

    static void Describe(Fields<LevelEnd>& fields);

    void Start(const InitArgs& args) override;
    void PlayLevelEnd(float totalBatteryLevel);
    bool Modify(float modifierTime, Runner::MoveData& data, Pose& pose, Runner::RunnerController& controller) override;

    const Ref<Shooter::LevelEndMenu>& GetLevelEndMenu() const { return LevelEndMenu; }
    bool IsInLevelEnd() const { return _isInLevelEnd; }

    Ref<Shooter::LevelEndMenu> LevelEndMenu;

private:
    Ref<Shooter::LevelEndMenu> _levelEndMenuRef;
    Ref<Farlisk::CollectibleFallTrigger> _collectibleFallTrigger;
    Ref<Core::LevelPlayer> _player;
    bool _isInLevelEnd = false;
};

}  // namespace Korvel::Shooter
