#pragma once

#include <array>

#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "frame/items/item_set.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/text_reference.h"

namespace Korvel::HyperCasualSetup::UI {

/// Shows the level's score, its total and the coin balance, and counts from the last values shown to new ones.
class ScoreExtension : public MenuExtension, public IMenuExtension {
public:
    enum Score { LevelScore = 0, LevelTotal = 1, UserTotal = 2 };

    static void Describe(Fields<ScoreExtension>& fields);

    void Prepare(BaseMenu& menu) override;
    /// Shows the current values at once.
    void UpdateScores();
    /// Replaces a count in progress, whose end then runs as not completed.
    void UpdateScoresWithAnimation(float time, Callback<void(ScoreExtension&, float)> update = {},
                                   Callback<void(ScoreExtension&, bool)> onFinish = {});
    /// Sets a target and shows the targets; a later count starts from the values shown before.
    void SetToCustomValue(int parameterIndex, float value);
    float CalculateCurrent(int index) const;
    /// {0} to {2} the three rounded, {3} the level score and the balance together.
    void UpdateScores(float levelScore, float levelTotalAvailable, float userTotal);

    std::string formatString = "{0}/{1}";
    bool subscribeLevelScoreChanges = false;
    TextReference scoreText;

protected:
    void OnFrame() override;

private:
    std::array<float, 3> Targets() const;
    void Show(const std::array<float, 3>& values) { UpdateScores(values[0], values[1], values[2]); }
    void OnCountEnd(bool completed);

    RoutineManager::Routine _currentAnimation;
    Callback<void(ScoreExtension&, float)> _updateCallback;
    Callback<void(ScoreExtension&, bool)> _onEndCallback;
    float _lastProgress = 0;
    std::array<float, 3> _startScores{};
    std::array<float, 3> _targetScores{};
    std::unique_ptr<RoutineManager> _routineManager;
    bool _initialized = false;
    Ref<FlowController> _menuManager;
};

/// Shows the saved quantity of one item, and counts to new quantities.
class ItemSetCounterExtension : public MenuExtension, public IMenuExtension {
public:
    static void Describe(Fields<ItemSetCounterExtension>& fields);

    void Prepare(BaseMenu& menu) override;
    void UpdateScores();
    void UpdateScoresWithAnimation(float time, Callback<void(ItemSetCounterExtension&, float)> update = {},
                                   Callback<void(ItemSetCounterExtension&, bool)> onFinish = {});
    void SetToCustomValue(float value);
    float CalculateCurrent() const;
    void CopyToStart() { _startScore = _targetScore; }
    void UpdateScores(float count);

    std::string formatString = "{0}";
    ItemPath itemPath;
    TextReference scoreText;

protected:
    void OnFrame() override;

private:
    float Target() const;
    void OnCountEnd(bool completed);

    RoutineManager::Routine _currentAnimation;
    Callback<void(ItemSetCounterExtension&, float)> _updateCallback;
    Callback<void(ItemSetCounterExtension&, bool)> _onEndCallback;
    float _lastProgress = 0;
    float _startScore = 0;
    float _targetScore = 0;
    std::unique_ptr<RoutineManager> _routineManager;
    bool _initialized = false;
    Ref<FlowController> _menuManager;
};

}  // namespace Korvel::HyperCasualSetup::UI
