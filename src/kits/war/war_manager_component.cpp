/*
 * Ties a level to its war: loading registers the manager on the level player, where
 * `WarManagerComponent::Get` looks it up, and enemy checks go through the level's game setup.
 */
#include "kits/war/war_manager_component.h"

#include "engine/render/material.h"
#include "level/model/level.h"
#include "level/player/level_player.h"
#include "level/setup/game_setup.h"

namespace Korvel::War {

void TeamMaterials::Describe(Fields<TeamMaterials>& fields) {
    fields.Add("_materials", &TeamMaterials::_materials);
}

Ref<Material> TeamMaterials::GetTeamMaterial(int team) const {
    if (!IsValid()) return {};
    const int count = static_cast<int>(_materials.size());
    // The second remainder brings negative teams into range, since C++ keeps the sign: with 3
    // materials, team 4 gives 1, and team -1 gives (-1 + 3) % 3 = 2.
    return _materials[static_cast<std::size_t>((team % count + count) % count)];
}

void WarManagerComponentData::Describe(Fields<WarManagerComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("gameSetup", &WarManagerComponentData::gameSetup)
        .Add("teamMaterials", &WarManagerComponentData::teamMaterials);
}

void WarManagerComponentData::Load(const LoadArgs& args) {
    BaseComponent::Load(args);
    Player = args.levelPlayer;
    // Uses the same key as `Get`; with another key the lookup would miss this manager.
    Player->SetExtra(std::string(WarManagerComponent::c_key), Ref<WarManagerComponentData>(this));
    if (gameSetup && Player->level) Player->level->SetGameSetup(gameSetup);
}

bool WarManagerComponentData::IsEnemy(int team1, int team2) const {
    if (!GameSetup::TeamSetup::Holds(team1) || !GameSetup::TeamSetup::Holds(team2)) return false;
    // Without a player, level or setup, the default setup decides who is an enemy.
    const Ref<GameSetup> setup = Player && Player->level ? Player->level->GetGameSetup() : nullptr;
    return (setup ? *setup : GameSetup::DefaultSetup()).Teams().IsEnemy(team1, team2);
}

Ref<WarManagerComponentData> WarManagerComponent::Get(const Core::LevelPlayer& player) {
    return player.GetExtra<WarManagerComponentData>(std::string(c_key));
}

}  // namespace Korvel::War
