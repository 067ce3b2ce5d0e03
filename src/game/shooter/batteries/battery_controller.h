#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/road/road_tracker.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Collider;
class ParticleSystem;
class Renderer;
class ReusableGroup;
}  // namespace Korvel

namespace Korvel::UI {
class Text;
}

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Pelgast {
class AnimatorReusable;
}

namespace Korvel::Tembrik::Helper {
class TrackerExtension;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Shooter {

class Battery;

/// The level a battery group starts at.
struct BatteryModule {
    static void Describe(Fields<BatteryModule>& fields);

    int level = 0;
};

/// A group's battery of one level, and what shows in its place once the group is sent.
struct BatteryVisualBinding {
    static void Describe(Fields<BatteryVisualBinding>& fields);

    Ref<Battery> battery;
    Ref<Renderer> sendedVisual;
};

/// A group of batteries on the road, one per level, of which one shows. Filling it raises its level; the runner's touch
/// sends it ahead onto the road, from where it drives on by itself to the factory gate.
class BatteryController final : public Behaviour, public Core::Components::IComponentExtension {
public:
    using BatteryModule = Shooter::BatteryModule;
    using BatteryVisualBinding = Shooter::BatteryVisualBinding;

    /// Units per second at which a sent group drives on.
    static constexpr float DriveSpeed = 10;

    static void Describe(Fields<BatteryController>& fields);

    void Start(const InitArgs& args) override;
    void Init(const BatteryModule& module);
    void ActivateBattery(int level, int levelRequirement);
    void LevelUpBattery(int level);
    /// Sends the group once; a level-0 group only jumps aside.
    void SendBattery(int level, Runner::RunnerController& runner);
    /// A tracker where the runner is on the road, made from `copyTracker` when that has a road.
    Runner::RoadTracker GetTracker(const Runner::RoadTracker& copyTracker,
                                   const Runner::RunnerController& runner) const;

    /// The merge points that the group brings to the factory gate.
    int CurrentMergeLevel() const;
    int CurrentLevel() const { return _currentLevel; }
    bool IsSent() const { return _alreadySended; }
    const Ref<Battery>& CurrentBattery() const { return _currentBattery; }

    /// Raised once, when the group is sent.
    Event<> batterySended;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The requirement of `level`; a level without an entry has none and can't be reached.
    bool TryGetRequirement(int level, int& requirement) const;
    void SetLevelText(int level);
    void Launch(int level, Runner::RunnerController& runner);
    void JumpAside();

    Ref<ParticleSystem> _conveyorParticle;
    Ref<Pelgast::AnimatorReusable> _levelupAnimator;
    Vector3 _jumpTarget;
    float _jumpPow = 0;
    float _jumpDuration = 0;
    BatteryModule _module;
    Vector3 _offsetVector;
    int _maxLevel = 0;
    Ref<UI::Text> _levelText;
    std::vector<int> _levelRequirements;
    std::vector<int> _mergeLevels;
    std::vector<BatteryVisualBinding> _batteries;
    Ref<Tembrik::Helper::TrackerExtension> _trackerExtension;
    Ref<ReusableGroup> _levelUpBatteryEffects;
    Ref<Collider> _collider;

    int _currentLevel = 0;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    Ref<Battery> _currentBattery;
    bool _move = false;
    Ref<Renderer> _currentVisual;
    bool _alreadySended = false;
};

}  // namespace Korvel::Shooter
