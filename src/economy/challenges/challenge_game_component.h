#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/component_definition.h"

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

/// Runs a challenge level's optional time limit, and tells when every challenge star is collected. Output 0 fires
/// when the time is up, output 1 when the last star is in.
class ChallengeGameComponentData final : public Core::WiredComponent {
public:
    static constexpr std::string_view c_game = "cgc";
    enum Output { TimerEnded = 0, AllChallengesCompleted = 1 };

    static void Describe(Fields<ChallengeGameComponentData>& fields);

    /// The level's challenge component; absent when it has none.
    static Ref<ChallengeGameComponentData> GetFromPlayer(const Core::LevelPlayer& player);

    void Start(const InitArgs& args) override;
    void End() override;

    bool TimerEnabled() const { return timeLimit > 0; }
    /// Seconds; the whole limit until the timer runs.
    float LeftTime() const { return _leftTime; }
    bool TimerRunning() const { return !_timerAction.IsFinished(); }
    void StartTimer();
    void StopTimer();
    /// Starts the timer unless it is off or already running.
    void LevelStarted();

    float timeLimit = 0;  ///< Seconds of physics time; 0 or less has no timer.
    bool startTimerOnStart = false;

    Event<ChallengeGameComponentData&, float> OnTimerUpdated;  ///< With the seconds elapsed.
    Event<ChallengeGameComponentData&> OnTimerEnded;
    Event<ChallengeGameComponentData&> onAllChallengesCompleted;

private:
    void ChallengeChanged(BaseLevelPlayer& player, int challenge);

    float _leftTime = 0;
    Ref<BaseLevelPlayer> _player;
    ActionManager::Action _timerAction;
};
using ChallengeGameComponent = Core::ComponentDefinitionOf<ChallengeGameComponentData>;

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
