#include "playtest/players.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/base_menu.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/gates/gate.h"
#include "game/shooter/gates/lamb.h"
#include "game/shooter/gates/obstacle.h"
#include "game/shooter/money/money.h"
#include "playtest/view.h"

namespace Korvel::Playtest {
namespace {

/// Goes on from every screen, and does nothing else.
class IdlePlayer final : public ScriptedPlayer {
protected:
    void Decide() override { GoOn(); }
};

/// Holds a finger down through the run and slides it to bring the runner to the side it wants.
class GreedyPlayer final : public ScriptedPlayer {
protected:
    void Decide() override {
        if (GoOn(true)) return;
        const Ref<Runner::RunnerController> runner = View::Runner();
        if (!runner || !View::WaitingMenu()) return hand.Lift();
        Steer(*runner, ChooseSide(*runner));
    }

private:
    /// Pixels that the finger slides in one frame for each unit that the runner is off its mark, and at most.
    static constexpr float Gain = 14;
    static constexpr float LongestSlide = 40;

    /// How far ahead, along the road, things are worth steering for.
    static constexpr float GateSight = 30;
    static constexpr float PickupSight = 16;
    static constexpr float DangerSight = 12;
    /// Half the width of what the runner must miss or hit.
    static constexpr float HalfWidth = 1.6f;

    /// A thing on the road as the runner sees it: how far to its side and how far ahead.
    struct Sighting {
        float side;
        float ahead;
    };

    template <class T>
    static std::vector<std::pair<Ref<T>, Sighting>> Ahead(const Runner::RunnerController& runner, float sight) {
        const Pose anchor = runner.AnchorPose();
        std::vector<std::pair<Ref<T>, Sighting>> seen;
        for (const Ref<T>& thing : Scene::FindComponents<T>()) {
            const Vector3 local = anchor.InverseTransformPoint(thing->GetTransform().Position());
            if (local.z > 0.5f && local.z < sight) seen.push_back({thing, {local.x, local.z}});
        }
        return seen;
    }

    /// In the factory, the side of the strongest cable that the merged battery reaches; none outside it.
    static std::optional<float> CableSide(const Runner::RunnerController& runner) {
        const Ref<Shooter::BatteryFactory> factory = Scene::FindComponent<Shooter::BatteryFactory>();
        if (!factory || !factory->IsInFactory()) return std::nullopt;
        std::optional<float> side;
        int best = 0;
        const Pose anchor = runner.AnchorPose();
        for (const Ref<Shooter::FactoryCable>& cable : Scene::FindComponents<Shooter::FactoryCable>()) {
            if (cable->requirement <= std::max(factory->MergeLevel(), 1) && cable->requirement > best) {
                best = cable->requirement;
                side = anchor.InverseTransformPoint(cable->GetTransform().Position()).x;
            }
        }
        return side;
    }

    /// The side offset to run at: in the factory along the best cable in reach; else through the best gate ahead,
    /// else behind the battery, dark lantern or coin nearest ahead, but never into a barrier.
    static float ChooseSide(const Runner::RunnerController& runner) {
        if (const std::optional<float> cable = CableSide(runner)) return *cable;
        float side = runner.SideOffset();
        float bestGate = 0;
        float nearest = PickupSight;
        for (const auto& [gate, at] : Ahead<Shooter::Gate>(runner, GateSight)) {
            const float value = gate->gateOperationModule.value;
            if (gate->IsGateActive() && !gate->IsRevealGate() && value > bestGate) {
                bestGate = value;
                side = at.side;
            }
        }
        if (bestGate == 0) {
            for (const auto& [group, at] : Ahead<Shooter::BatteryController>(runner, GateSight)) {
                if (!group->IsSent() && at.ahead < nearest) nearest = at.ahead, side = at.side;
            }
            for (const auto& [lantern, at] : Ahead<Shooter::Lamb>(runner, GateSight)) {
                if (lantern->IsActive() && at.ahead < nearest) nearest = at.ahead, side = at.side;
            }
            for (const auto& [coin, at] : Ahead<Farlisk::Money>(runner, PickupSight)) {
                if (at.ahead < nearest) nearest = at.ahead, side = at.side;
            }
        }
        for (const auto& [barrier, at] : Ahead<Shooter::ObstacleController>(runner, DangerSight)) {
            if (std::abs(at.side - side) < 2 * HalfWidth)
                side = at.side > 0 ? at.side - 2 * HalfWidth : at.side + 2 * HalfWidth;
        }
        return side;
    }

    void Steer(const Runner::RunnerController& runner, float side) {
        const Vector2 screen = View::ScreenSize();
        const Vector2 rest{screen.x / 2, screen.y / 3};
        // A finger that has wandered far is lifted and put down again, as a thumb would be.
        if (!hand.IsDown() || std::abs(hand.Position().x - rest.x) > screen.x * 0.4f) {
            hand.Lift();
            return hand.Press(rest);
        }
        const float error = side - runner.SideOffset();
        hand.Slide({std::clamp(error * Gain, -LongestSlide, LongestSlide), 0});
    }
};

/// Taps and swipes anywhere, pauses, and looks away now and then; it goes on from each screen only sometimes.
class MonkeyPlayer final : public ScriptedPlayer {
public:
    explicit MonkeyPlayer(std::int64_t seed) : _random(seed) {}

protected:
    void Decide() override {
        if (_awayFrames > 0 && --_awayFrames == 0) World::Get<Application>().onFocus(true);
        if (_awayFrames > 0 || !hand.IsIdle()) return;

        const float roll = _random.Value();
        if (roll < 0.04f && GoOn()) return;
        if (roll < 0.08f) return hand.Tap(AnyPixel());
        if (roll < 0.11f) return hand.Swipe(AnyPixel(), {_random.Range(-200.0f, 200.0f), 0}, _random.Range(3, 15));
        if (roll < 0.113f) {
            const Ref<Korvel::UI::Button> pause = View::PauseButton();
            if (const std::optional<Vector2> pixel = pause ? View::PixelOf(*pause) : std::nullopt)
                return hand.Tap(*pixel);
        }
        if (roll < 0.115f) LookAway();
    }

private:
    Vector2 AnyPixel() {
        const Vector2 screen = View::ScreenSize();
        return {_random.Range(0.0f, screen.x), _random.Range(0.0f, screen.y)};
    }

    /// As when a call comes in: the host lifts every finger and says that the game lost the focus.
    void LookAway() {
        hand.Forget();
        Input::CancelPointers();
        World::Get<Application>().onFocus(false);
        _awayFrames = _random.Range(2, 30);
    }

    RandomGenerator _random;
    int _awayFrames = 0;
};

}  // namespace

void ScriptedPlayer::Act() {
    Decide();
    hand.Update();
}

bool ScriptedPlayer::GoOn(bool buying) {
    const Ref<Korvel::UI::BaseMenu> menu = View::WaitingMenu();
    _waitedFrames = menu == _waitingMenu ? _waitedFrames + 1 : 0;
    _waitingMenu = menu;
    if (!menu || _waitedFrames < ReadingFrames || !hand.IsIdle()) return false;
    const Ref<Korvel::UI::Button> upgrade = buying ? View::AffordableUpgrade() : nullptr;
    const Ref<Korvel::UI::Button> button = upgrade ? upgrade : View::WayOn(*menu);
    const std::optional<Vector2> pixel = button ? View::PixelOf(*button) : std::nullopt;
    if (!pixel) return false;
    hand.Lift();
    hand.Tap(*pixel);
    _waitedFrames = 0;
    return true;
}

std::unique_ptr<ScriptedPlayer> MakePlayer(PlayerKind kind, std::int64_t seed) {
    switch (kind) {
        case PlayerKind::Greedy: return std::make_unique<GreedyPlayer>();
        case PlayerKind::Idle: return std::make_unique<IdlePlayer>();
        case PlayerKind::Monkey: return std::make_unique<MonkeyPlayer>(seed);
    }
    throw std::invalid_argument("No such player.");
}

}  // namespace Korvel::Playtest
