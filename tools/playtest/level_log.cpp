#include "playtest/level_log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "economy/upgrades/incremental_menu.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/gates/gate.h"
#include "game/shooter/player/bullet_data.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/player.h"
#include "playtest/view.h"

namespace Korvel::Playtest {
namespace {

/// The value below which `share` of the sorted `values` lie.
template <class T>
T Percentile(std::vector<T> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

/// The resident memory of this process, from the system's own account of it; 0 where there is none.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

template <class T>
int CountWhere(bool (*holds)(const T&)) {
    const std::vector<Ref<T>> found = Scene::FindComponents<T>(Search::IncludeInactive);
    return static_cast<int>(std::ranges::count_if(found, [holds](const Ref<T>& each) { return holds(*each); }));
}

float Coins() {
    const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
    return flow ? flow->Context()->GameProgressValue().TotalScore() : 0;
}

/// The game's upgrade sets: the gun's, sold as a run starts, and the run's, sold as it ends.
constexpr std::array UpgradeSets{"items/gun_upgrades", "items/run_upgrades"};

std::vector<std::pair<std::string, int>> UpgradeLevels() {
    std::vector<std::pair<std::string, int>> levels;
    const Ref<HyperCasualSetup::UI::MenuManager> flow = View::Flow();
    if (!flow) return levels;
    HyperCasualSetup::AGameContext& context = *flow->Context();
    for (const char* path : UpgradeSets) {
        const auto set = AssetStore::Current().TryLoad<HyperCasualSetup::ItemSet>(path);
        if (!set) continue;
        for (const int id : set->items.Keys()) {
            const HyperCasualSetup::ItemPath item{.set = set, .id = id};
            levels.emplace_back(item.GetItem().name,
                                HyperCasualSetup::UI::IncrementalMenu::GetIncrementalLevel(context, item));
        }
    }
    return levels;
}

/// Rounded to thousandths, so that float noise doesn't show.
double Tidy(float value) {
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

}  // namespace

std::string LevelLine::ToJson() const {
    std::vector<std::string> levels;
    for (const auto& [name, upgradeLevel] : upgrades) levels.push_back(fmt::format(R"("{}": {})", name, upgradeLevel));
    std::string json = fmt::format(
        R"({{"level": {}, "coinsBefore": {}, "coins": {}, "earned": {}, "damage": {}, "fireRate": {}, "range": {}, )"
        R"("upgrades": {{{}}}, "gates": {}, "batteries": {}, "mergedLevel": {}, "endProgress": {}, "frames": {}, )"
        R"("loadMs": {:.1f}, "frameMsP50": {:.3f}, "frameMsP99": {:.3f}, "objects": {}, "rssKb": {})",
        level, Tidy(coinsBefore), Tidy(coins), Tidy(earned), Tidy(damage), Tidy(fireRate), Tidy(range),
        fmt::join(levels, ", "), gates, batteries, mergedLevel, Tidy(endProgress), frames, loadMs, frameMsP50,
        frameMsP99, objects, rssKb);
    if (drawing) {
        json += fmt::format(
            R"(, "drawCallsMax": {}, "drawCallsP50": {}, "trianglesMax": {}, "trianglesP50": {}, "fps": {:.1f})",
            drawing->drawCallsMax, drawing->drawCallsP50, drawing->trianglesMax, drawing->trianglesP50, drawing->fps);
    }
    return json + "}";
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
    if (_won) return Publish();
    if (!_player) return;
    const Ref<Shooter::GameComponentData> game = Shooter::GameComponent::GetForPlayer(*_player);
    if (!_running && game && game->RunningMode()) OnRunStarted(*game);
    _end.Watch(*_player);
    if (_running) _frameTimes.push_back(frame.work.count());
}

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
    _line = {.level = numbered ? index + 1 : _line.level + 1, .coinsBefore = Coins()};
    _line.loadMs = std::exchange(_loading, {}).count();
    player.OnLevelFinish += Unbound([this](HyperCasualSetup::BaseLevelPlayer&, auto params) {
        if (params.success) OnLevelWon();
    });
}

void LevelLog::OnRunStarted(const Shooter::GameComponentData& game) {
    _running = true;
    _line.objects = Scene::Current().ObjectCount();
    _line.upgrades = UpgradeLevels();
    if (!game.Player()) return;
    const Shooter::Gun& gun = game.Player()->GetGun();
    _line.damage = gun.GetBulletData()->Damage();
    _line.fireRate = gun.RateOfFire();
    _line.range = gun.GetBulletData()->Lifetime();
}

void LevelLog::OnLevelWon() {
    _won = true;
    _line.frames = static_cast<int>(_frameTimes.size());
    if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) _line.earned = game->LevelScore();
    _line.endProgress = _end.Measure(*_player);
    _line.gates = CountWhere<Shooter::Gate>([](const Shooter::Gate& gate) { return !gate.IsGateActive(); });
    _line.batteries = CountWhere<Shooter::BatteryController>(
        [](const Shooter::BatteryController& group) { return group.IsSent() && group.CurrentLevel() > 0; });
    for (const auto& factory : Scene::FindComponents<Shooter::BatteryFactory>(Search::IncludeInactive)) {
        _line.mergedLevel = std::max(_line.mergedLevel, factory->MergeLevel());
    }
}

void LevelLog::Publish() {
    _won = false;
    _player = nullptr;
    _line.coins = Coins();
    _line.frameMsP50 = Percentile(_frameTimes, 0.5);
    _line.frameMsP99 = Percentile(_frameTimes, 0.99);
    _line.rssKb = ResidentKilobytes();
    PublishDrawing();
    std::fputs((_line.ToJson() + "\n").c_str(), stdout);
    std::fflush(stdout);
    ++_finished;
    _framesSinceProgress = 0;
}

void LevelLog::PublishDrawing() {
    if (_drawn.empty()) return;
    std::vector<int> calls;
    std::vector<int> triangles;
    for (const Host::RenderStats& frame : _drawn) {
        calls.push_back(frame.drawCalls);
        triangles.push_back(frame.triangles);
    }
    _line.drawing = LevelLine::Drawing{.drawCallsMax = std::ranges::max(calls),
                                       .drawCallsP50 = Percentile(calls, 0.5),
                                       .trianglesMax = std::ranges::max(triangles),
                                       .trianglesP50 = Percentile(triangles, 0.5),
                                       .fps = static_cast<double>(_drawn.size()) * 1000 / _drawnTime.count()};
}

}  // namespace Korvel::Playtest
