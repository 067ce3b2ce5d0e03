#include "playtest/players.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/base_menu.h"
#include "game/runner/runner_controller.h"
#include "playtest/aim.h"
#include "playtest/view.h"

namespace Korvel::Playtest {
namespace {

/// Goes on from every screen, and does nothing else.
class IdlePlayer final : public ScriptedPlayer {
protected:
    void Decide() override { GoOn(); }
};

/// Buys what it can at every upgrade menu, then holds a finger down through the run and slides it to bring the runner
/// to the side it wants. The finger goes down only once the run has begun: a finger lifted on a start screen would
/// start the run on its way up.
class GreedyPlayer final : public ScriptedPlayer {
protected:
    void Decide() override {
        if (GoOn(true)) return;
        const Ref<Runner::RunnerController> runner = View::Runner();
        if (!runner || !View::WaitingMenu() || !View::RunHasBegun()) return hand.Lift();
        Steer(*runner, ChooseSide(*runner));
    }

private:
    /// Pixels that the finger slides in one frame for each unit that the runner is off its mark, and at most.
    static constexpr float Gain = 14;
    static constexpr float LongestSlide = 40;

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
    const Ref<Korvel::UI::Button> upgrade = buying ? View::CheapestAffordableUpgrade() : nullptr;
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
