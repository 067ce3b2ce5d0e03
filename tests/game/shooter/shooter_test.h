#pragma once

#include <string>

#include "economy/upgrades/incremental_menu.h"
#include "engine/scene/scene.h"
#include "game/register_types.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/player.h"
#include "support/game_test.h"

namespace Korvel::Shooter::Testing {

/// Plays small shooter levels through the real flow: a straight road along z, a runner at its start with a player, a
/// gun and a solid body tagged "Player", and the game component wired to them.
///
/// The runner stands still until `Run`, and its gun fires only when a test says `Fire`, so that every bullet is one
/// the test chose.
class ShooterTest : public Korvel::Testing::GameTest {
protected:
    ShooterTest();

    /// Boots a game whose only level holds the road, the runner, the game component and `components`, a JSON object's
    /// members. `game` adds fields to the game component; its outputs answer with the runner unless it wires them.
    void PlayLevel(const std::string& components = "", const std::string& game = "");

    GameComponentData& Game() const { return Placed<GameComponentData>(); }
    Shooter::Player& ThePlayer() const { return *Game().Player(); }
    Shooter::Gun& TheGun() const { return ThePlayer().GetGun(); }
    Runner::RunnerController& Runner() const { return *Game().Character(); }
    float RunnerZ() const { return Runner().GetTransform().Position().z; }

    /// Lets the runner go forward at its speed, 5 units a second.
    void Run() { Game().runAsPressed = false; }
    /// Fires one bullet, and gives it time to fly.
    void Fire(float flightSeconds = 0.5f);
    /// Every bullet fired so far, shown or not; the pool's spare copies don't count.
    static std::vector<Ref<Bullet>> Bullets();
    /// Shots so far, each run of a pooled bullet counting once.
    static int Shots();
    static std::size_t FlyingBullets();
    /// The coin balance.
    float Coins() const { return Progress().TotalScore(); }

    /// An upgrade menu of the flow, showing the first two items of `itemSet`; `components` join it on its root.
    Ref<HyperCasualSetup::UI::IncrementalMenu> OpenUpgradeMenu(const std::string& itemSet,
                                                               const std::string& components = "");

    /// A template for a road object: `components` on the root of a 2 by 3 by 1 trigger box.
    static std::string TriggerBox(const std::string& components);

    /// The name of gun model `index`, a child of the gun.
    static std::string ModelName(int index) { return "Model" + std::to_string(index); }
    /// Which gun models show.
    std::vector<bool> ShownModels() const;

    std::string runnerOverrides;  ///< Further members of the runner template's root, for tests that set it up.
    std::string hud;              ///< The heads-up display's template, in place of a bare one.
    int gunModels = 1;
};

}  // namespace Korvel::Shooter::Testing
