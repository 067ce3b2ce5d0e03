/*
 * Runs a battle from the level player's start to the last team standing. `Start` creates the arena
 * and overlays, then waits for a routine tick before it deploys the units and begins a regroup
 * about once a second. Deaths come back through each unit's `onDeath`, which lowers the team's
 * count, settles the winner and rewrites the score. `_units` and `_alive` are the shared state:
 * the first may hold units that are already destroyed, the second has one count for each entry of
 * `teams`.
 */
#include "samples/team_battle.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "kits/ai/state_ai.h"
#include "kits/war/ai_attacks.h"
#include "level/player/level_player.h"

namespace Korvel::Samples {

void TeamBattleData::Team::Describe(Fields<Team>& fields) {
    fields.Add("name", &Team::name).Add("base", &Team::base).Add("units", &Team::units).Add("icon", &Team::icon);
}

void TeamBattleData::Describe(Fields<TeamBattleData>& fields) {
    fields.Base<BaseComponent>()
        .Add("arena", &TeamBattleData::arena)
        .Add("healthBars", &TeamBattleData::healthBars)
        .Add("indicators", &TeamBattleData::indicators)
        .Add("scoreboard", &TeamBattleData::scoreboard)
        .Add("teams", &TeamBattleData::teams)
        .Add("spacing", &TeamBattleData::spacing);
}

void TeamBattleData::Start(const InitArgs& args) {
    if (arena) Instantiate(arena, {.parent = args.player->GetTransform()});
    // The overlays are created before the units, because `Deploy` looks up the indicator canvas to
    // register each unit with it.
    StartOverlay(healthBars, args);
    StartOverlay(indicators, args);
    if (scoreboard) {
        _score = Instantiate(scoreboard, {.parent = args.player->GetTransform()})->GetComponentInChildren<UI::Text>();
    }
    // Sized before any unit exists, since `Deploy` counts units up and `OnDeath` counts them down
    // by team index.
    _alive.assign(teams.size(), 0);
    // The navigation mesh is baked at the next routine tick; the units follow it onto the field.
    args.player->GetRoutineManager().DoAction(Bind(this, [this, args](bool completed) {
        // This runs after `Start` has returned, which is why `args` is captured by copy.
        if (!completed) return;
        for (int team = 0; team < std::ssize(teams); ++team) Deploy(team, args);
        ShowScore();
        GetLevelPlayer()->GetRoutineManager().DoRoutine(Bind(this, [this](float elapsed) {
            if (elapsed >= _nextRegroup) {
                // Counted from the present time, so a late frame shifts the rhythm: a regroup at
                // 1.2 seconds puts the next at 2.2 or later.
                _nextRegroup = elapsed + 1;
                Regroup();
            }
        }));
    }));
}

void TeamBattleData::StartOverlay(const Ref<Component>& prefab, const InitArgs& args) {
    if (!prefab) return;
    const auto overlay = Instantiate(prefab, {.parent = args.player->GetTransform()});
    // An overlay that isn't a component extension is just created, with nothing to start.
    if (const auto extension = overlay.As<Core::Components::IComponentExtension>()) extension->Start(args);
}

/// Lines the units up across the base, facing the next team's base, which is where they march until they meet
/// someone.
void TeamBattleData::Deploy(int team, const InitArgs& args) {
    const Team& own = teams[static_cast<std::size_t>(team)];
    // The index wraps round: of three teams, 0 marches on 1, 1 on 2, and 2 on 0.
    const Vector3 goal = teams[static_cast<std::size_t>((team + 1) % std::ssize(teams))].base;
    // Height is left out, so that units stay upright when the bases lie at different levels.
    const Vector3 facing = Vector3(goal.x - own.base.x, 0, goal.z - own.base.z).Normalized();
    const Vector3 across = Vector3::Cross(Vector3::Up(), facing);
    const Ref<UI::OffScreenIndicatorCanvas> arrows = UI::OffScreenIndicatorCanvas::GetCanvas(*args.player);
    // Centres the line on the base. Four units 1.5 apart have their middle at 1.5 and stand at
    // -2.25, -0.75, 0.75 and 2.25 along `across`.
    const float middle = (static_cast<float>(own.units.size()) - 1) / 2;
    for (int i = 0; i < std::ssize(own.units); ++i) {
        const Vector3 place = own.base + across * ((static_cast<float>(i) - middle) * spacing);
        const Ref<War::Character> unit = Instantiate(
            own.units[static_cast<std::size_t>(i)],
            {.parent = args.player->GetTransform(), .position = place, .rotation = Quaternion::LookRotation(facing)});
        unit->SetTeam(team);
        unit->onDeath = Bind(this, &TeamBattleData::OnDeath);
        unit->handleDispose = Bind(this, [](War::Character& fallen) { Destroy(fallen.GetSceneObject()); });
        if (const auto target = unit->GetComponentInChildren<AI::TargetAIComponent>()) target->SetTarget(goal);
        if (arrows) arrows->Register({unit->GetTransform(), own.icon});
        ++_alive[static_cast<std::size_t>(team)];
        _units.push_back(unit);
    }
}

void TeamBattleData::Regroup() {
    // Units destroyed since the last pass leave empty references, which must go before the loops
    // below dereference them.
    std::erase_if(_units, [](const Ref<War::Character>& unit) { return !unit; });
    for (const Ref<War::Character>& unit : _units) {
        if (!unit->IsAlive()) continue;
        Ref<War::Character> nearest;
        float best = Math::Infinity;
        for (const Ref<War::Character>& other : _units) {
            if (!other->IsAlive() || other->Team() == unit->Team()) continue;
            // Squared distances order the same way as distances, so no square root is needed.
            const float distance = (other->Position() - unit->Position()).SqrMagnitude();
            if (distance < best) best = distance, nearest = other;
        }
        const auto goal = unit->GetComponentInChildren<AI::TargetAIComponent>();
        // With no live enemy left, the unit keeps the goal it had.
        if (goal && nearest) goal->SetTarget(nearest->GetTransform());
    }
}

void TeamBattleData::OnDeath(War::Character& unit) {
    // The team number indexes `_alive` and `teams`, so a unit outside their range is left
    // uncounted.
    if (unit.Team() < 0 || unit.Team() >= std::ssize(_alive)) return;
    --_alive[static_cast<std::size_t>(unit.Team())];
    if (const auto arrows = UI::OffScreenIndicatorCanvas::GetCanvas(*GetLevelPlayer())) {
        // Names the same transform and icon pair that `Deploy` registered.
        arrows->UnRegister({unit.GetTransform(), teams[static_cast<std::size_t>(unit.Team())].icon});
    }
    const auto standing = std::ranges::count_if(_alive, [](int count) { return count > 0; });
    // The test on `_winner` lets this happen once; later deaths among the winners change neither
    // the result nor the log.
    if (standing == 1 && _winner < 0) {
        _winner = static_cast<int>(std::ranges::find_if(_alive, [](int count) { return count > 0; }) - _alive.begin());
        Log::Info("Team {} is the last one standing, with {} units", _winner,
                  _alive[static_cast<std::size_t>(_winner)]);
        // Must follow the setting of `_winner`, which tells `Disarm` whom to spare.
        Disarm();
    }
    ShowScore();
}

void TeamBattleData::Disarm() {
    for (const Ref<War::Character>& unit : _units) {
        // `_units` is pruned only in `Regroup`, so it can still hold empty references here.
        if (!unit || unit->Team() == _winner) continue;
        if (const auto bow = unit->GetComponentInChildren<War::AIRangeAttackComponent>()) Destroy(bow);
    }
}

void TeamBattleData::ShowScore() {
    if (!_score) return;
    if (_winner >= 0) return _score->SetText(fmt::format("{} wins", teams[static_cast<std::size_t>(_winner)].name));
    std::string line;
    // Two teams give a line such as "Red 3  vs  Blue 2".
    for (std::size_t team = 0; team < teams.size(); ++team) {
        line += fmt::format("{}{} {}", team == 0 ? "" : "  vs  ", teams[team].name, _alive[team]);
    }
    _score->SetText(line);
}

}  // namespace Korvel::Samples
