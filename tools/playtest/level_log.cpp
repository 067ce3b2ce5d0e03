/*
 * Gathers the figures of each won level into `_line` and prints it to standard output.
 * `AfterFrame` drives this: it subscribes to the flow's event for new levels, adds up times and
 * drawing, and notices when the run starts and when a win is ready to publish. The line fills in
 * stages, at the level's start, the run's start, the win and the publishing. `_player` is set from
 * a level's start until its line is published, and frames outside that span add only to loading
 * time and the progress count.
 */
#include "playtest/level_log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/upgrades/incremental_extension.h"
#include "economy/upgrades/incremental_menu.h"
#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/level_start_menu.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/gates/gate.h"
#include "game/shooter/level_end/end_upgrade_menu.h"
#include "game/shooter/player/bullet_data.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/player.h"
#include "playtest/view.h"

namespace Korvel::Playtest {
namespace {

using Json = nlohmann::ordered_json;

/// The value below which `share` of the sorted `values` lie.
template <class T>
T Percentile(std::vector<T> values, double share) {
    if (values.empty()) return 0;
    // Nearest rank, without interpolation: of 5 values, 0.5 gives index 2, and 0.99 gives 3.96,
    // rounded to 4, the largest. `values` is a copy, so the partial sort leaves the caller's order
    // alone.
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

/// The resident memory of this process, from the system's own account of it; 0 where there is none.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is 6 characters long; `stol` skips the blanks after it and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// Name `T` at the call: it can't be deduced from a lambda, which converts to the function pointer
// only once `T` is known. Inactive components are searched too.
template <class T>
int CountWhere(bool (*holds)(const T&)) {
    const std::vector<Ref<T>> found = Scene::FindComponents<T>(Search::IncludeInactive);
    return static_cast<int>(std::ranges::count_if(found, [holds](const Ref<T>& each) { return holds(*each); }));
}

float Coins() {
    const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
    return flow ? flow->Context()->GameProgressValue().TotalScore() : 0;
}

using HyperCasualSetup::ItemSet;

/// Each set once, in the order first met.
void AddSet(std::vector<Ref<ItemSet>>& sets, const Ref<ItemSet>& set) {
    // Null sets are dropped here, so callers can pass on what they find unchecked.
    if (set && std::ranges::find(sets, set) == sets.end()) sets.push_back(set);
}

/// What an upgrade menu inside another menu sells: its items' sets, or else its whole set.
void AddSetsOf(std::vector<Ref<ItemSet>>& sets, const HyperCasualSetup::UI::IncrementalExtension& menu) {
    if (!menu.items) return AddSet(sets, menu._set);
    for (const HyperCasualSetup::ItemGroupData::RuleSet& group : menu.items->Groups()) {
        for (const HyperCasualSetup::ItemGroupData::Rule& rule : group.rules) AddSet(sets, rule.set);
    }
}

/// The sets that the game's upgrade menus sell, in the order they open: the gun's on the level's start screen, and
/// the run's at the level's end.
std::vector<Ref<ItemSet>> UpgradeSets(const HyperCasualSetup::UI::MenuManager& flow, const Core::LevelPlayer& level) {
    std::vector<Ref<ItemSet>> sets;
    for (const Korvel::UI::MenuReference& menu : flow.extraMenus) {
        const auto start = menu.Instance().As<HyperCasualSetup::UI::LevelStartMenu>();
        // Null for a menu of another type and for a start screen without upgrades; both are passed
        // over.
        const auto upgrades = start ? start->GetExtension<HyperCasualSetup::UI::IncrementalExtension>() : nullptr;
        if (upgrades) AddSetsOf(sets, *upgrades);
    }
    for (const Ref<Shooter::EndUpgradeMenu>& end : level.AllComponentsOfType<Shooter::EndUpgradeMenu>()) {
        AddSet(sets, end->incrementalItemSet);
    }
    return sets;
}

// Empty while there is no flow. Levels are read through the game's context, one for each item of
// each set.
std::vector<std::pair<std::string, int>> UpgradeLevels(const Core::LevelPlayer& level) {
    std::vector<std::pair<std::string, int>> levels;
    const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
    if (!flow) return levels;
    HyperCasualSetup::AGameContext& context = *flow->Context();
    for (const Ref<ItemSet>& set : UpgradeSets(*flow, level)) {
        for (const int id : set->items.Keys()) {
            const HyperCasualSetup::ItemPath item{.set = set, .id = id};
            levels.emplace_back(item.GetItem().name,
                                HyperCasualSetup::UI::IncrementalMenu::GetIncrementalLevel(context, item));
        }
    }
    return levels;
}

/// Rounded to `places` decimals, so that float noise doesn't show; a whole number is written as one.
Json Rounded(double value, int places = 3) {
    // With 3 places, 1.23456 becomes 1.235, and 2.0004 becomes 2.0 and is written as 2. The bound
    // keeps the cast to an integer within range; infinity and NaN fail the test and stay
    // floating-point.
    const double scale = std::pow(10.0, places);
    const double rounded = std::round(value * scale) / scale;
    constexpr double LargestExactWhole = 0x1p53;
    if (std::abs(rounded) < LargestExactWhole && rounded == std::trunc(rounded)) {
        return static_cast<std::int64_t>(rounded);
    }
    return rounded;
}

}  // namespace

std::string LevelLine::ToJson() const {
    Json levels = Json::object();
    // The ordered JSON type keeps the menu's order. Names are keys, so a repeated name keeps its
    // first place and takes the later level.
    for (const auto& [name, upgradeLevel] : upgrades) levels[name] = upgradeLevel;
    Json line{
        {"level", level},
        {"coinsBefore", Rounded(coinsBefore)},
        {"coins", Rounded(coins)},
        {"earned", Rounded(earned)},
        {"damage", Rounded(damage)},
        {"fireRate", Rounded(fireRate)},
        {"range", Rounded(range)},
        {"upgrades", std::move(levels)},
        {"gates", gates},
        {"batteries", batteries},
        {"batteryTotal", Rounded(batteryTotal)},
        {"mergedLevel", mergedLevel},
        {"endProgress", Rounded(endProgress)},
        {"frames", frames},
        {"loadMs", Rounded(loadMs, 1)},
        {"frameMsP50", Rounded(frameMsP50)},
        {"frameMsP99", Rounded(frameMsP99)},
        {"objects", objects},
        {"rssKb", rssKb},
    };
    // Without drawn frames these keys are left out rather than written as zeros.
    if (drawing) {
        line.update({
            {"drawCallsMax", drawing->drawCallsMax},
            {"drawCallsP50", drawing->drawCallsP50},
            {"trianglesMax", drawing->trianglesMax},
            {"trianglesP50", drawing->trianglesP50},
            {"fps", Rounded(drawing->fps, 1)},
        });
    }
    // An indent of -1 keeps the object on one line. Bytes that aren't valid UTF-8, as a name might
    // hold, are replaced instead of making `dump` throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LevelLog::AfterFrame(const FrameRecord& frame) {
    Watch();
    ++_framesSinceProgress;
    if (const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow(); flow && flow->IsBusy()) {
        _loading += frame.work;
    }
    if (_player && frame.drawn) {
        _drawn.push_back(*frame.drawn);
        _drawnTime += frame.whole;
    }
    // `OnLevelWon` only sets the flag; the line is published here, after this frame's drawing has
    // been recorded above. Returning at once also keeps `_frameTimes` at the size that `frames`
    // was taken from.
    if (_won) return Publish();
    if (!_player) return;
    const Ref<Shooter::GameComponentData> game = Shooter::GameComponent::GetForPlayer(*_player);
    if (!_running && game && game->RunningMode()) OnRunStarted(*game);
    // Runs before the run starts as well, since the chest's place must be noted before it moves.
    _end.Watch(*_player);
    if (_running) _frameTimes.push_back(frame.work.count());
}

// Tried on each frame until a flow exists, then subscribes once; a second subscription would
// handle each level twice. The callback holds `this`, so the log must stay in place and outlive
// the flow's use of it.
void LevelLog::Watch() {
    if (_watching) return;
    const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
    if (!flow) return;
    _watching = true;
    flow->onPlayerCreated +=
        Unbound([this](auto&, HyperCasualSetup::BaseLevelPlayer& player) { OnLevelStarted(player); });
}

void LevelLog::OnLevelStarted(HyperCasualSetup::BaseLevelPlayer& player) {
    _player = player;
    _running = false;
    _won = false;
    _frameTimes.clear();
    _drawn.clear();
    _drawnTime = {};
    _framesSinceProgress = 0;
    _end.Reset();

    int index = 0;
    const bool numbered = View::Flow()->TryGetLastOpenedLinearIndex(index);
    // The index counts from 0, so index 4 is level 5. Without one, the number follows on from the
    // previous line, which is why `_line` is kept after publishing. The assignment also clears
    // every other field, so it has to come before `loadMs` is set.
    _line = {.level = numbered ? index + 1 : _line.level + 1, .coinsBefore = Coins()};
    // Takes the loading time gathered so far and starts again from zero for the next level.
    _line.loadMs = std::exchange(_loading, {}).count();
    // A level that is lost gets no line.
    player.OnLevelFinish += Unbound([this](HyperCasualSetup::BaseLevelPlayer&, auto params) {
        if (params.success) OnLevelWon();
    });
}

void LevelLog::OnRunStarted(const Shooter::GameComponentData& game) {
    _running = true;
    _line.objects = Scene::Current().ObjectCount();
    _line.upgrades = UpgradeLevels(*_player);
    // Without a player the gun's figures stay 0, while the object count and upgrades are already
    // set.
    if (!game.Player()) return;
    const Shooter::Gun& gun = game.Player()->GetGun();
    _line.damage = gun.GetBulletData()->Damage();
    _line.fireRate = gun.RateOfFire();
    _line.range = gun.GetBulletData()->Lifetime();
}

// Reads what depends on the level's own objects during the win callback, while `_player` is still
// set; `Publish` adds the rest.
void LevelLog::OnLevelWon() {
    _won = true;
    _line.frames = static_cast<int>(_frameTimes.size());
    if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) {
        _line.earned = game->LevelScore();
        if (game->Player()) _line.batteryTotal = game->Player()->totalBatteryLevel;
    }
    _line.endProgress = _end.Measure(*_player);
    _line.gates = CountWhere<Shooter::Gate>([](const Shooter::Gate& gate) { return !gate.IsGateActive(); });
    // A group counts only if it was sent and still has a level above 0.
    _line.batteries = CountWhere<Shooter::BatteryController>(
        [](const Shooter::BatteryController& group) { return group.IsSent() && group.CurrentLevel() > 0; });
    // Keeps the highest merge level of all factories, or 0 when there are none.
    for (const auto& factory : Scene::FindComponents<Shooter::BatteryFactory>(Search::IncludeInactive)) {
        _line.mergedLevel = std::max(_line.mergedLevel, factory->MergeLevel());
    }
}

void LevelLog::Publish() {
    _won = false;
    // Stops the measuring until the next level starts, and keeps a second line from being written
    // for this one.
    _player = nullptr;
    _line.coins = Coins();
    _line.frameMsP50 = Percentile(_frameTimes, 0.5);
    _line.frameMsP99 = Percentile(_frameTimes, 0.99);
    _line.rssKb = ResidentKilobytes();
    PublishDrawing();
    std::fputs((_line.ToJson() + "\n").c_str(), stdout);
    // Lets a reader at the other end of a pipe see each level as it finishes, and keeps the lines
    // already written if the process dies later.
    std::fflush(stdout);
    ++_finished;
    _framesSinceProgress = 0;
}

void LevelLog::PublishDrawing() {
    // Leaves `drawing` unset; the maximum of an empty range would be undefined.
    if (_drawn.empty()) return;
    std::vector<int> calls;
    std::vector<int> triangles;
    for (const Host::RenderStats& frame : _drawn) {
        calls.push_back(frame.drawCalls);
        triangles.push_back(frame.triangles);
    }
    // The time is in milliseconds, hence the 1000: 120 frames in 2000 ms make 60 fps.
    _line.drawing = LevelLine::Drawing{.drawCallsMax = std::ranges::max(calls),
                                       .drawCallsP50 = Percentile(calls, 0.5),
                                       .trianglesMax = std::ranges::max(triangles),
                                       .trianglesP50 = Percentile(triangles, 0.5),
                                       .fps = static_cast<double>(_drawn.size()) * 1000 / _drawnTime.count()};
}

}  // namespace Korvel::Playtest
