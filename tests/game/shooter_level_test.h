#pragma once

#include <memory>

#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/road_test.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"

namespace Korvel::Testing {

/// The template of a runner with a player and a gun, whose body is the one that triggers.
inline constexpr std::string_view c_shooterRunner = R"({
    "RunnerController": {"moveModule": {"controller": "."}}, "CharacterCapsule": {"center": [0, 1, 0]},
    "Player": {"holdBatteryAnchor": "#Hand", "voltageText": "#Voltage"},
    "children": {
        "Body": {"tag": "Player", "position": [0, 1, 0], "RigidBody": {"isKinematic": true},
                 "BoxCollider": {"size": [0.8, 1.8, 0.8]}},
        "Gun": {"Gun": {}}, "Hand": {"position": [0, 1, 0.5]}, "Voltage": {"Text": {}}}})";

/// Levels of the battery shooter on the test road: a runner with a player, wired to a game component, beside the
/// components of the test. The runner starts at the road's start and runs at 5 units per second.
class ShooterLevelTest : public RoadTest {
protected:
    ShooterLevelTest() {
        Assets().AddText("shooter/runner", std::string(c_shooterRunner));
        Assets().AddText("shooter/bullet", R"({"Bullet": {}, "RigidBody": {"isKinematic": true},
                                               "SphereCollider": {"isTrigger": true, "radius": 0.2}})");
    }

    /// Plays a road of `pieces` with the runner at its start, beside `components`.
    Core::LevelPlayer& PlayShooter(std::string_view components, int pieces = 3) {
        std::string items;
        for (int i = 0; i < pieces; ++i) items += i ? ", 0" : "0";
        Core::LevelPlayer& level =
            Play(fmt::format(R"({{"road": {{"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"],
                                       "items": [{}]}},
                             "runner": {{"type": "RoadElementPrefabSpawnerComponent", "res": "shooter/runner",
                                         "roadElementData": ["road", 0, 0]}},
                             "game": {{"type": "GameComponent", "connections": "0 -> runner.0"}}, {}}})",
                             items, components),
                 "BaseLevel");
        Step(1, 0);
        return level;
    }

    Runner::RunnerController& Runner() const {
        return *Placed<Runner::RoadElementPrefabSpawnerData>().Instance()->GetComponent<Runner::RunnerController>();
    }
    Shooter::Player& Player() const { return *Runner().GetComponent<Shooter::Player>(); }

    /// A bullet of `damage` that appears at `position`, to be stopped by what it hits there.
    Ref<Shooter::Bullet> Shoot(Vector3 position, float damage) {
        const auto bullet = Instantiate(Assets().Load<Shooter::Bullet>("shooter/bullet"), {.position = position});
        auto data = std::make_shared<Shooter::BulletData>();
        data->SetDamage(damage);
        bullet->SetData(std::move(data), *player);
        return bullet;
    }
};

}  // namespace Korvel::Testing
