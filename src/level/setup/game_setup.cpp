/*
 * Names the setup's fields for `Fields` and keeps the team relation as one 32-bit mask per team.
 * Reads and changes of a pair both go through `GetMask`, which puts the two teams in order, so a
 * pair has a single bit whichever way round it is asked. `EnsureSetup` has to size the masks
 * first; until then even a valid pair makes `at` throw. Teams written by hand come in through
 * `ReadTeams`, which keeps to that order.
 */
#include "level/setup/game_setup.h"

#include "engine/core/world.h"

namespace Korvel {
namespace {

struct SharedDefault {
    std::shared_ptr<GameSetup> setup = GameSetup::NewSetup(true);
};

/// A team setup as it is written by hand.
struct TeamsText {
    static void Describe(Fields<TeamsText>& fields) {
        fields.Add("teams", &TeamsText::teams)
            .Add("friendlyFire", &TeamsText::friendlyFire)
            .Add("allies", &TeamsText::allies);
    }

    std::vector<std::string> teams;
    bool friendlyFire = true;
    std::vector<Vector2Int> allies;
};

void ReadTeams(GameSetup::TeamSetup& setup, const TextNode& text) {
    const auto written = text.As<TeamsText>();
    // Drops the old masks as well; otherwise `EnsureSetup` would find them in place and ignore the
    // written friendly fire.
    setup = {};
    setup.EnsureSetup(written.friendlyFire);
    for (const std::string& name : written.teams) setup.AddElement({name});
    // A team paired with itself, such as [1, 1], turns friendly fire off for that team alone.
    for (const Vector2Int pair : written.allies) setup.SetRelation(pair.x, pair.y, /*enemy=*/false);
}

}  // namespace

void GameSetup::Camera::Describe(Fields<Camera>& fields) {
    fields.Add("layer", &Camera::layer)
        .Add("default2D", &Camera::default2D)
        .Add("fov", &Camera::fov)
        .Add("maxAspectRatio", &Camera::maxAspectRatio)
        .Add("minAspectRatio", &Camera::minAspectRatio)
        .Add("aspectRatio", &Camera::aspectRatio);
}

void GameSetup::Team::Describe(Fields<Team>& fields) {
    fields.Add("name", &Team::name);
}

void GameSetup::TeamSetup::Describe(Fields<TeamSetup>& fields) {
    fields.Base<AutoIndexedMap>().Add("allyData", &TeamSetup::_allyData).ReadWith(ReadTeams);
}

void GameSetup::TeamSetup::EnsureSetup(bool friendlyFireEnabled) {
    // Full-sized relations are kept and the argument is ignored, so the call from `OnLoaded`
    // doesn't undo loaded ones.
    if (_allyData.size() == MAX_NUMBER_OF_TEAMS) return;
    // Zero bits already mean enemies, so just the diagonal is left to set: without friendly fire,
    // team 3 gets mask 8.
    _allyData.assign(MAX_NUMBER_OF_TEAMS, 0);
    for (int team = 0; team < MAX_NUMBER_OF_TEAMS; ++team) SetRelation(team, team, friendlyFireEnabled);
}

void GameSetup::TeamSetup::SetRelation(int t1, int t2, bool enemy) {
    int index = 0;
    std::uint32_t mask = 0;
    GetMask(t1, t2, index, mask);
    std::uint32_t& allies = _allyData.at(index);
    allies = enemy ? allies & ~mask : allies | mask;
}

bool GameSetup::TeamSetup::IsEnemy(int t1, int t2) const {
    int index = 0;
    std::uint32_t mask = 0;
    GetMask(t1, t2, index, mask);
    return (_allyData.at(index) & mask) == 0;
}

void GameSetup::TeamSetup::GetMask(int t1, int t2, int& index, std::uint32_t& mask) {
    // Once ordered, one check at each end covers both teams. Teams 2 and 0 give index 0 and mask
    // 4, the same as 0 and 2.
    const auto [lower, higher] = std::minmax(t1, t2);
    if (lower < 0 || higher >= MAX_NUMBER_OF_TEAMS) throw std::out_of_range("Teams are numbered from 0 to 31.");
    index = lower;
    mask = 1u << higher;
}

void GameSetup::Describe(Fields<GameSetup>& fields) {
    fields.Add("PoiseRecoverRate", &GameSetup::PoiseRecoverRate)
        .Add("defaultTriggerType", &GameSetup::defaultTriggerType)
        .Add("_teamSetup", &GameSetup::_teamSetup)
        .Add("camera", &GameSetup::camera);
}

GameSetup& GameSetup::DefaultSetup() {
    return *World::Get<SharedDefault>().setup;
}

}  // namespace Korvel
