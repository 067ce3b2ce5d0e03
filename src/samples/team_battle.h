#pragma once

#include <string>
#include <vector>

#include "frame/overlays/health_bars.h"
#include "frame/overlays/off_screen_indicator_canvas.h"
#include "kits/war/character.h"
#include "level/model/component_definition.h"

namespace Korvel {
class Sprite;
}

namespace Korvel::Samples {

/// Sets up a battle between teams: lays out the arena, the health bars, the indicators and a scoreboard, sends each
/// team's units toward the other's base and then after the nearest enemy, and tells when only one team is left.
class TeamBattleData final : public Core::BaseComponent {
public:
    struct Team {
        static void Describe(Fields<Team>& fields);

        std::string name;  ///< On the scoreboard.
        Vector3 base;      ///< Where its units line up.
        std::vector<Ref<War::Character>> units;
        Ref<Sprite> icon;  ///< Of its indicators.
    };

    static void Describe(Fields<TeamBattleData>& fields);

    void Start(const InitArgs& args) override;

    /// The team that is left, or -1 while more than one fights.
    int Winner() const { return _winner; }
    int Alive(int team) const { return _alive.at(static_cast<std::size_t>(team)); }

    Ref<Transform> arena;
    Ref<UI::HealthBarCanvas> healthBars;
    Ref<UI::OffScreenIndicatorCanvas> indicators;
    Ref<Transform> scoreboard;  ///< Its first text tells how many of each team stand, then who won.
    std::vector<Team> teams;
    float spacing = 1.5f;  ///< Between the units of a line.

private:
    void StartOverlay(const Ref<Component>& prefab, const InitArgs& args);
    void Deploy(int team, const InitArgs& args);
    void ShowScore();
    void OnDeath(War::Character& unit);
    /// Points each unit's march at the nearest enemy, so that nobody waits at an empty base.
    void Regroup();
    /// Once the battle is decided, the fallen side's arrows still in flight land without harm, so that they never
    /// take the last of the winners down with them.
    void Disarm();

    std::vector<Ref<War::Character>> _units;
    Ref<UI::Text> _score;
    std::vector<int> _alive;
    int _winner = -1;
    float _nextRegroup = 1;  ///< Seconds into the battle.
};
using TeamBattle = Core::ComponentDefinitionOf<TeamBattleData>;

}  // namespace Korvel::Samples
