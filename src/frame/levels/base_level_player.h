#pragma once

#include "frame/forward.h"
#include "frame/progress/level_result.h"
#include "level/player/level_player.h"
#include "level/player/score_keeper.h"

namespace Korvel::HyperCasualSetup {

/// Plays a level that has a score and a grade, and ends once, won or lost. One that stands in a scene with its level
/// set waits for the flow controller to start it.
class BaseLevelPlayer : public Core::LevelPlayer, public Core::IScoreKeeper {
public:
    struct LevelFinishParams {
        float menuDelay = 0;  ///< Seconds of level time until the flow moves on.
        bool success = false;
    };

    /// The player of the level that `component` is placed in; throws when that is of another class.
    static BaseLevelPlayer& Of(const Core::BaseComponent& component);

    void StartGame() override;
    /// The class of the result record, a `LevelResult`.
    virtual const ClassInfo& DataType() const { return ClassOf<LevelResult>(); }

    /// False when the level has finished already.
    bool FinishGame(bool success, float delay);
    bool IsFinished() const { return _isFinished; }
    const std::shared_ptr<LevelResult>& SaveData() const { return _saveData; }

    Ref<AGameContext> Context() const;
    void SetContext(const Ref<AGameContext>& context);

    // Setting the value that it has raises no event.
    float Score() const final { return _saveData->score; }
    void SetScore(float score) final;
    int LevelChallenge() const { return _saveData->levelChallenge; }
    void SetLevelChallenge(int levelChallenge);

    // The most that the level has to offer, added up by its components as they start.
    float TotalScore() const final { return _totalScore; }
    void SetTotalScore(float totalScore) final { _totalScore = totalScore; }
    int TotalChallenge() const { return _totalChallenge; }
    void SetTotalChallenge(int totalChallenge) { _totalChallenge = totalChallenge; }

    Event<BaseLevelPlayer&, LevelFinishParams> OnLevelFinish;
    Event<BaseLevelPlayer&, int> OnLevelChallengeChange;
    Event<BaseLevelPlayer&, float> OnScoreChange;

protected:
    void OnCreate() override;

    std::shared_ptr<LevelResult> _saveData = std::make_shared<LevelResult>();  ///< Made anew when the level starts.

private:
    bool _isFinished = false;
    float _totalScore = 0;
    int _totalChallenge = 0;
};

/// For a game that keeps more about each level.
template <std::derived_from<LevelResult> T>
class BaseLevelPlayerOf : public BaseLevelPlayer {
public:
    const ClassInfo& DataType() const override { return ClassOf<T>(); }
};

}  // namespace Korvel::HyperCasualSetup
