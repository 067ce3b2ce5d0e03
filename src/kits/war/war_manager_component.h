#pragma once

#include <string_view>
#include <vector>

#include "kits/war/war_unit.h"
#include "level/model/component_definition.h"

namespace Korvel {
class GameSetup;
class Material;
}  // namespace Korvel

namespace Korvel::War {

/// A material for each team; teams past the end wrap round.
struct TeamMaterials {
    static void Describe(Fields<TeamMaterials>& fields);

    bool IsValid() const { return !_materials.empty(); }
    Ref<Material> GetTeamMaterial(int team) const;

    std::vector<Ref<Material>> _materials;
};

/// The war of one level: who is whose enemy, and the teams' colours. Registered while the level loads, so that every
/// unit finds it when it starts.
class WarManagerComponentData final : public Core::BaseComponent {
public:
    static void Describe(Fields<WarManagerComponentData>& fields);

    void Load(const LoadArgs& args) override;
    void Start(const InitArgs&) override {}

    /// By the level's team setup. A team outside 0 to 31, such as that of a unit not yet given one, is nobody's enemy.
    bool IsEnemy(int team1, int team2) const;

    Ref<Core::LevelPlayer> Player;
    Ref<GameSetup> gameSetup;  ///< Replaces the level's own, when given.
    TeamMaterials teamMaterials;
};

class WarManagerComponent final : public Core::ComponentDefinitionOf<WarManagerComponentData> {
public:
    using IWarUnit = War::IWarUnit;
    using TeamMaterials = War::TeamMaterials;

    /// The level-player extra that holds the level's war manager.
    static constexpr std::string_view c_key = "kv_wr_manc";

    static Ref<WarManagerComponentData> Get(const Core::LevelPlayer& player);
};

}  // namespace Korvel::War
