/*
 * Advances clip players on the clock they chose and decides whether a loop is worth posing.
 * Enabling a player puts it on the list of a Ticker shared through the world; physics players
 * advance in one frame phase, the others in a second one, which afterwards drops players that are
 * gone or disabled. Subclasses can ask WantsLoopPosed, which keeps the answer of IsInView for up
 * to eight frames.
 */
#include "engine/animator/motion_player.h"

#include <algorithm>

#include "engine/core/fields/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Advances the enabled players, in the order they were enabled.
class MotionPlayer::Ticker final : public Object {
public:
    Ticker() {
        World::On(FramePhase::PhysicsAnimators, Bind(this, &Ticker::TickPhysicsStep));
        World::On(FramePhase::Animators, Bind(this, &Ticker::TickFrame));
    }

    void Add(MotionPlayer& player) {
        // A player that is disabled and enabled again before the next sweep is still listed, so it
        // keeps its place and isn't ticked twice.
        if (!std::exchange(player._listed, true)) _players.emplace_back(player);
    }

private:
    void TickPhysicsStep() {
        // By index, since a tick may enable another player and so grow the list.
        for (std::size_t i = 0; i < _players.size(); ++i) {
            MotionPlayer* player = _players[i].Get();
            if (player && player->clock == AnimationClock::Physics) Tick(*player, Time::FixedDelta());
        }
    }

    void TickFrame() {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        for (std::size_t i = 0; i < _players.size(); ++i) {
            MotionPlayer* player = _players[i].Get();
            if (!player || player->clock == AnimationClock::Physics) continue;
            Tick(*player, player->clock == AnimationClock::Scaled ? scaled : unscaled);
        }
        // Clearing the flag lets the next OnEnable list the player again.
        std::erase_if(_players, [](const Ref<MotionPlayer>& player) {
            if (player && !player->IsActiveAndEnabled()) player->_listed = false;
            return !player || !player->_listed;
        });
    }

    static void Tick(MotionPlayer& player, float seconds) {
        if (player.IsActiveAndEnabled()) player.Guard([&] { player.Tick(seconds); });
    }

    std::vector<Ref<MotionPlayer>> _players;
};

void MotionPlayer::Describe(Fields<MotionPlayer>& fields) {
    fields.Add("clock", &MotionPlayer::clock).Add("alwaysPose", &MotionPlayer::alwaysPose);
}

void MotionPlayer::OnEnable() {
    // Makes the next query look afresh instead of reusing an answer from before the player was
    // disabled.
    _nextViewCheck = 0;
    _mixer.AdoptOutsideChanges();
    World::Get<Ticker>().Add(*this);
}

bool MotionPlayer::WantsLoopPosed() {
    if (alwaysPose || clock == AnimationClock::Physics) return true;

    // Looking costs about as much as posing, so each player looks only now and then, and not all in the same frame.
    constexpr int FramesBetweenChecks = 8;
    if (const int frame = Time::FrameCount(); frame >= _nextViewCheck) {
        const int stagger = static_cast<int>(InstanceId() % 7);
        // With stagger 3, a look at frame 100 gives 100 + 8 - 103 % 8 = 101; after that the looks
        // fall on 109, 117 and so on, where frame + stagger is a multiple of 8.
        _nextViewCheck = frame + FramesBetweenChecks - (frame + stagger) % FramesBetweenChecks;
        _inView = IsInView();
    }
    return _inView;
}

bool MotionPlayer::IsInView() {
    // Gathered once and kept; a renderer destroyed since then counts as out of view.
    if (!_renderers) _renderers = GetSceneObject().GetComponentsInChildren<Renderer>();
    // A loop that blinks its renderers off has to go on, or it would never bring them back.
    return _renderers->empty() || _mixer.Switches() ||
           std::ranges::any_of(*_renderers, [](const Ref<Renderer>& each) { return each && each->IsVisible(); });
}

}  // namespace Korvel
