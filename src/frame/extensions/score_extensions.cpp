/*
 * Shows figures from the game's progress as text, either at once or counted up over time. One
 * class handles three figures, the other the quantity of one item, and both work alike: start
 * values, target values and a progress between them give the shown number. A plain update makes
 * start and target equal, while an animated one moves only the target and lets a routine drive the
 * progress. OnFrame advances that routine, and its end settles the start values for the next
 * count.
 */
#include "frame/extensions/score_extensions.h"

#include "engine/core/text_format.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void ScoreExtension::Describe(Fields<ScoreExtension>& fields) {
    fields.Add("formatString", &ScoreExtension::formatString)
        .Add("subscribeLevelScoreChanges", &ScoreExtension::subscribeLevelScoreChanges)
        .Add("scoreText", &ScoreExtension::scoreText);
}

void ScoreExtension::OnFrame() {
    // There is no manager until the first Prepare or animated update makes one. Unscaled time
    // keeps counts running while the game is paused.
    if (_routineManager) _routineManager->Update(Time::UnscaledDelta());
}

void ScoreExtension::Prepare(BaseMenu& menu) {
    if (!std::exchange(_initialized, true)) _routineManager = std::make_unique<RoutineManager>();
    _menuManager = menu.GetMenuManager().As<FlowController>();
    UpdateScores();
    const Ref<BaseLevelPlayer> player = _menuManager ? _menuManager->CurrentPlayer() : nullptr;
    if (subscribeLevelScoreChanges && player) {
        player->OnScoreChange.SubscribeOnce(Bind(this, [this] { UpdateScores(); }));
    }
}

std::array<float, 3> ScoreExtension::Targets() const {
    const Ref<BaseLevelPlayer> player = _menuManager ? _menuManager->CurrentPlayer() : nullptr;
    const float balance = _menuManager ? _menuManager->Context()->GameProgressValue().TotalScore() : 0;
    // This order, level score, level total, balance, is the meaning of the indexes 0 to 2 in the
    // rest of the class. Without a player the first two are 0.
    return {player ? player->Score() : 0, player ? player->TotalScore() : 0, balance};
}

void ScoreExtension::UpdateScores() {
    _targetScores = Targets();
    // Start follows target, so that a later animated update counts from the figures shown now.
    _startScores = _targetScores;
    Show(_targetScores);
}

void ScoreExtension::UpdateScoresWithAnimation(float time, Callback<void(ScoreExtension&, float)> update,
                                               Callback<void(ScoreExtension&, bool)> onFinish) {
    if (!_routineManager) _routineManager = std::make_unique<RoutineManager>();
    // Must come before the targets, callbacks and progress are replaced: an unfinished end works
    // out its figures from the old ones and clears both callbacks.
    _currentAnimation.Stop();
    _targetScores = Targets();
    _updateCallback = std::move(update);
    _onEndCallback = std::move(onFinish);
    _lastProgress = 0;
    const auto step = [this](float progress) {
        // Stored first, because CalculateCurrent reads it, both here and when the count is cut
        // short.
        _lastProgress = progress;
        UpdateScores(CalculateCurrent(0), CalculateCurrent(1), CalculateCurrent(2));
        _updateCallback(*this, progress);
    };
    _currentAnimation = _routineManager->DoRoutine(Bind(this, step), time, Bind(this, &ScoreExtension::OnCountEnd));
}

void ScoreExtension::OnCountEnd(bool completed) {
    // An interrupted count leaves its start where it got to: from 0 to 100, stopped at progress
    // 0.4, the next one starts at 40.
    for (int i = 0; i < 3; ++i) _startScores[i] = completed ? _targetScores[i] : CalculateCurrent(i);
    _updateCallback = {};
    // Taken out first: the end may start the next count, with a callback of its own.
    if (const auto onEnd = std::exchange(_onEndCallback, {})) onEnd(*this, completed);
}

void ScoreExtension::SetToCustomValue(int parameterIndex, float value) {
    // An index outside 0 to 2 throws.
    _targetScores.at(parameterIndex) = value;
    Show(_targetScores);
}

float ScoreExtension::CalculateCurrent(int index) const {
    // Unclamped, so a progress above 1 would run past the target.
    return Math::LerpUnclamped(_startScores.at(index), _targetScores.at(index), _lastProgress);
}

void ScoreExtension::UpdateScores(float levelScore, float levelTotalAvailable, float userTotal) {
    // The fourth figure is rounded after adding, so it can differ from the sum of the shown ones:
    // 1.4 and 1.4 show as 1 and 1, but together as 3.
    scoreText.SetText(TextFormat::Format(formatString, Math::RoundToInt(levelScore),
                                         Math::RoundToInt(levelTotalAvailable), Math::RoundToInt(userTotal),
                                         Math::RoundToInt(levelScore + userTotal)));
}

void ItemSetCounterExtension::Describe(Fields<ItemSetCounterExtension>& fields) {
    fields.Add("formatString", &ItemSetCounterExtension::formatString)
        .Add("itemPath", &ItemSetCounterExtension::itemPath)
        .Add("scoreText", &ItemSetCounterExtension::scoreText);
}

void ItemSetCounterExtension::OnFrame() {
    if (_routineManager) _routineManager->Update(Time::UnscaledDelta());
}

void ItemSetCounterExtension::Prepare(BaseMenu& menu) {
    if (!std::exchange(_initialized, true)) {
        // Gives Target a value to fall back on when the menu has no flow controller.
        _startScore = _targetScore = 0;
        _routineManager = std::make_unique<RoutineManager>();
    }
    _menuManager = menu.GetMenuManager().As<FlowController>();
    UpdateScores();
}

float ItemSetCounterExtension::Target() const {
    // Without a flow controller the last target stands, including one set by SetToCustomValue.
    if (!_menuManager) return _targetScore;
    return static_cast<float>(
        _menuManager->Context()->GameProgressValue().GetQuantityItemSet(*itemPath.set)[itemPath.id]);
}

void ItemSetCounterExtension::UpdateScores() {
    _targetScore = Target();
    _startScore = _targetScore;
    UpdateScores(_targetScore);
}

void ItemSetCounterExtension::UpdateScoresWithAnimation(float time,
                                                        Callback<void(ItemSetCounterExtension&, float)> update,
                                                        Callback<void(ItemSetCounterExtension&, bool)> onFinish) {
    if (!_routineManager) _routineManager = std::make_unique<RoutineManager>();
    // Stopped before the new values go in, for the same reason as in ScoreExtension.
    _currentAnimation.Stop();
    _targetScore = Target();
    _updateCallback = std::move(update);
    _onEndCallback = std::move(onFinish);
    _lastProgress = 0;
    const auto step = [this](float progress) {
        _lastProgress = progress;
        UpdateScores(CalculateCurrent());
        _updateCallback(*this, progress);
    };
    _currentAnimation =
        _routineManager->DoRoutine(Bind(this, step), time, Bind(this, &ItemSetCounterExtension::OnCountEnd));
}

void ItemSetCounterExtension::OnCountEnd(bool completed) {
    // Rounded when cut short, so the next count starts from the whole number on display: from 3 to
    // 8 at progress 0.5 is 5.5, which is not kept as a start.
    _startScore = completed ? _targetScore : static_cast<float>(Math::RoundToInt(CalculateCurrent()));
    _updateCallback = {};
    // The callback is moved out before it is called, so that it can start another count without
    // its new end callback being cleared.
    if (const auto onEnd = std::exchange(_onEndCallback, {})) onEnd(*this, completed);
}

void ItemSetCounterExtension::SetToCustomValue(float value) {
    // Only the target changes; the start value stays as the last update or count left it.
    _targetScore = value;
    UpdateScores(value);
}

float ItemSetCounterExtension::CalculateCurrent() const {
    return Math::LerpUnclamped(_startScore, _targetScore, _lastProgress);
}

void ItemSetCounterExtension::UpdateScores(float count) {
    scoreText.SetText(TextFormat::Format(formatString, Math::RoundToInt(count)));
}

}  // namespace Korvel::HyperCasualSetup::UI
