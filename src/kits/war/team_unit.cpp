/*
 * Holds the state changes that team units share: team, colours, revival and dealing damage.
 */
#include "kits/war/team_unit.h"

namespace Korvel::War {

void TeamUnit::SetTeam(int team) {
    if (team == _team) return;
    _team = team;
    RefreshTeamColors();
}

void TeamUnit::RefreshTeamColors() {
    if (_warManager && _team >= 0)
        teamMaterialModule.ApplyMaterial(_team, _warManager->teamMaterials.GetTeamMaterial(_team));
}

void TeamUnit::Revive(Ref<WarManagerComponentData> warManager) {
    // Must come before the refresh, which reads `_warManager` to find the team's material.
    _warManager = std::move(warManager);
    RefreshTeamColors();
    // Health is full before `SetAlive` runs, so overrides already see a living unit.
    health.SetCurrent(health.Max());
    SetAlive(true);
    ++_version;
}

void TeamUnit::DoDamage(int /*thisTeam*/, IDamagable& target, const DamageData& damageData) {
    target.TakeDamage(damageData);
}

}  // namespace Korvel::War
