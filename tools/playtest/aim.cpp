#include "playtest/aim.h"

#include "engine/physics3d/collider.h"
#include "engine/scene/scene.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/gates/gate.h"
#include "game/shooter/gates/lamb.h"
#include "game/shooter/gates/obstacle.h"
#include "game/shooter/money/money.h"

namespace Korvel::Playtest {
namespace {

/// How far ahead, along the road, things are worth steering for.
constexpr float GateSight = 30;
constexpr float PickupSight = 16;
constexpr float DangerSight = 12;
/// Half the width of what the runner must miss or hit.
constexpr float HalfWidth = 1.6f;

/// A thing on the road as the runner sees it: how far to its side and how far ahead.
struct Sighting {
    float side;
    float ahead;
};

template <class T>
std::vector<std::pair<Ref<T>, Sighting>> Ahead(const Runner::RunnerController& runner, float sight) {
    const Pose anchor = runner.AnchorPose();
    std::vector<std::pair<Ref<T>, Sighting>> seen;
    for (const Ref<T>& thing : Scene::FindComponents<T>()) {
        const Vector3 local = anchor.InverseTransformPoint(thing->GetTransform().Position());
        if (local.z > 0.5f && local.z < sight) seen.push_back({thing, {local.x, local.z}});
    }
    return seen;
}

/// In the factory, the side of the strongest cable that the merged battery reaches; none outside it, nor once the
/// cables are behind, where the money thrown out lies ahead.
std::optional<float> CableSide(const Runner::RunnerController& runner) {
    const Ref<Shooter::BatteryFactory> factory = Scene::FindComponent<Shooter::BatteryFactory>();
    if (!factory || !factory->IsInFactory()) return std::nullopt;
    std::optional<float> side;
    int best = 0;
    const Pose anchor = runner.AnchorPose();
    for (const Ref<Shooter::FactoryCable>& cable : Scene::FindComponents<Shooter::FactoryCable>()) {
        const Ref<Collider> lane = cable->GetComponent<Collider>();
        if (lane && anchor.InverseTransformPoint(lane->ClosestPoint(anchor.position)).z < -0.5f) continue;
        if (cable->requirement <= std::max(factory->MergeLevel(), 1) && cable->requirement > best) {
            best = cable->requirement;
            side = anchor.InverseTransformPoint(cable->GetTransform().Position()).x;
        }
    }
    return side;
}

/// The side of the open gate ahead that gives most; none when no gate ahead gives anything.
std::optional<float> BestGateSide(const Runner::RunnerController& runner) {
    std::optional<float> side;
    float best = 0;
    for (const auto& [gate, at] : Ahead<Shooter::Gate>(runner, GateSight)) {
        const float value = gate->gateOperationModule.value;
        if (gate->IsGateActive() && !gate->IsRevealGate() && value > best) {
            best = value;
            side = at.side;
        }
    }
    return side;
}

/// The side of the nearest thing ahead worth shooting or touching: an unsent battery, a dark lantern or a coin.
std::optional<float> NearestTargetSide(const Runner::RunnerController& runner) {
    std::optional<float> side;
    float nearest = GateSight;
    const auto consider = [&](Sighting at) {
        if (at.ahead < nearest) nearest = at.ahead, side = at.side;
    };
    for (const auto& [group, at] : Ahead<Shooter::BatteryController>(runner, GateSight)) {
        if (!group->IsSent()) consider(at);
    }
    for (const auto& [lantern, at] : Ahead<Shooter::Lamb>(runner, GateSight)) {
        if (lantern->IsActive()) consider(at);
    }
    for (const auto& [coin, at] : Ahead<Farlisk::Money>(runner, PickupSight)) consider(at);
    return side;
}

/// `side`, moved clear of any barrier close ahead.
float AroundBarriers(const Runner::RunnerController& runner, float side) {
    for (const auto& [barrier, at] : Ahead<Shooter::ObstacleController>(runner, DangerSight)) {
        if (std::abs(at.side - side) < 2 * HalfWidth) side = at.side + (at.side > 0 ? -2 : 2) * HalfWidth;
    }
    return side;
}

}  // namespace

float ChooseSide(const Runner::RunnerController& runner) {
    if (const std::optional<float> cable = CableSide(runner)) return *cable;
    std::optional<float> side = BestGateSide(runner);
    if (!side) side = NearestTargetSide(runner);
    return AroundBarriers(runner, side.value_or(runner.SideOffset()));
}

}  // namespace Korvel::Playtest
