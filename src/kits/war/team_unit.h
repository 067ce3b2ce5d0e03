#pragma once

#include "foundation/utilities/health.h"
#include "kits/war/team_material_module.h"
#include "kits/war/war_unit.h"

namespace Korvel::War {

/// What every unit of a team keeps: its health, its team and colours, the war manager it was revived with, and how
/// often it was revived.
class TeamUnit : public IWarUnit, public IDamagable {
public:
    int Team() const override { return _team; }
    /// Recolours when it changes.
    void SetTeam(int team);
    /// Applies the war manager's material for the team; nothing without a manager or a team.
    void RefreshTeamColors();

    /// Takes the war manager and its colours, full health, alive again, and a new version.
    virtual void Revive(Ref<WarManagerComponentData> warManager);
    /// Passes the damage to the target; the caller has checked the teams.
    void DoDamage(int thisTeam, IDamagable& target, const DamageData& damageData) override;

    Ref<WarManagerComponentData> WarManager() const override { return _warManager; }
    bool IsAlive() const override { return health.Alive(); }
    int Mask() const override { return 0; }
    int Version() const override { return _version; }

    Health health;
    TeamMaterialModule teamMaterialModule;

protected:
    explicit TeamUnit(float maxHealth) : health(maxHealth) {}

    /// Switches what goes with life on or off.
    virtual void SetAlive(bool alive) = 0;

    int _team = -1;  ///< Stored by each unit's field table.

private:
    int _version = 0;
    Ref<WarManagerComponentData> _warManager;
};

}  // namespace Korvel::War
