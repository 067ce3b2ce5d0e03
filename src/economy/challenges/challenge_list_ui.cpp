/*
 * Builds the list of open challenge levels and starts the one the player picks, keeping a saved
 * count of plays. UpdateList takes one reading of the local clock, from which the open levels,
 * their time left and the ids of their window occurrences are all worked out. Each element carries
 * its level index in its tag, which the click handlers read back. Both buttons end in OpenLevel,
 * the ad button by way of a reward claim, and a level that opens has its count raised and saved.
 */
#include "economy/challenges/challenge_list_ui.h"

#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/pause_menu.h"
#include "level/serialization/binary_object_data.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {
namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t TicksPerDay = SecondsPerDay * Time::TicksPerSecond;

void SetImage(const Korvel::UI::UIItem& item, int index, const Ref<Sprite>& sprite) {
    if (const Ref<Image> image = item.TryGetImage(index)) image->sprite = sprite;
}

// An item without a button at this index, or with an empty slot there, is left as it is.
void ShowButton(const Korvel::UI::UIItem& item, int index, bool shown) {
    if (index < std::ssize(item.buttons) && item.buttons[index].button) {
        item.buttons[index].button->GetSceneObject().SetActive(shown);
    }
}

}  // namespace

void ChallengeListItem::Describe(Fields<ChallengeListItem>& fields) {
    fields.Base<UIItem>().Add("rewards", &ChallengeListItem::rewards);
}

void ChallengeListUI::LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("numberOfPlay", &LevelData::numberOfPlay).Add("sessionId", &LevelData::sessionId);
}

void ChallengeListUI::ProgressData::Describe(Fields<ProgressData>& fields) {
    fields.Add("levelDatas", &ProgressData::levelDatas);
}

int ChallengeListUI::ProgressData::GetNumberOfPlays(int levelIndex, std::int64_t id) const {
    const LevelData* level = levelDatas.Find(levelIndex);
    // Find adds no entry for a level never played. A count kept under another id reads as 0 but
    // stays stored until the next play replaces it.
    return level && level->sessionId == id ? level->numberOfPlay : 0;
}

void ChallengeListUI::ProgressData::IncreaseNumberOfPlay(int levelIndex, std::int64_t id) {
    LevelData& level = levelDatas[levelIndex];
    // With 3 plays stored under an older id, the first play under a new one resets the entry and
    // leaves 1, not 4.
    if (level.sessionId != id) level = {.numberOfPlay = 0, .sessionId = id};
    ++level.numberOfPlay;
}

void ChallengeListUI::Describe(Fields<ChallengeListUI>& fields) {
    fields.Base<BaseMenu>()
        .Add("backButton", &ChallengeListUI::backButton)
        .Add("data", &ChallengeListUI::data)
        .Add("collection", &ChallengeListUI::collection)
        .Add("loadingMenuIndex", &ChallengeListUI::loadingMenuIndex)
        .Add("challengeLevelHud", &ChallengeListUI::challengeLevelHud)
        .Add("bestScoreFormat", &ChallengeListUI::bestScoreFormat)
        .Add("challengeTextIndex", &ChallengeListUI::challengeTextIndex)
        .Add("challengeGameOverMenuExtraIndex", &ChallengeListUI::challengeGameOverMenuExtraIndex)
        .Add("challengePauseMenuExtraIndex", &ChallengeListUI::challengePauseMenuExtraIndex)
        .Add("claimKey", &ChallengeListUI::claimKey)
        .Add("playWithoutClaimEvent", &ChallengeListUI::playWithoutClaimEvent)
        .Add("playWithClaimEvent", &ChallengeListUI::playWithClaimEvent)
        .Add("challengeScoreFormat", &ChallengeListUI::challengeScoreFormat)
        .Add("progressDataKey", &ChallengeListUI::progressDataKey)
        .Add("noClaimOnlyFirstTime", &ChallengeListUI::noClaimOnlyFirstTime)
        .Add("noClaimPlayCount", &ChallengeListUI::noClaimPlayCount);
}

// Wednesday 3 January of year 1 at 10:00 has days = 2, so dayOfWeek is 3 and the result is 3 *
// 86400 + 36000 = 295200. The result stays below 604800, the seconds of a week, and so fits an
// int.
int ChallengeListUI::GetTimeOffset(std::int64_t localTicks, std::int64_t& weekId) {
    const std::int64_t days = localTicks / TicksPerDay;
    // 1 January of year 1 was a Monday; the week starts on Sunday.
    const std::int64_t dayOfWeek = (days + 1) % 7;
    // In the first days of year 1 this is negative, as that week's Sunday lies before tick 0.
    weekId = (days - dayOfWeek) * TicksPerDay;
    const std::int64_t secondOfDay = (localTicks % TicksPerDay) / Time::TicksPerSecond;
    return static_cast<int>(dayOfWeek * SecondsPerDay + secondOfDay);
}

// 191229 seconds give 2 days, 53 % 24 = 5 hours, 3187 % 60 = 7 minutes and 9 seconds; 18429
// seconds give the same time without the day part.
std::string ChallengeListUI::ToString(std::int64_t seconds) {
    const std::int64_t days = seconds / SecondsPerDay;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    if (days == 0) return TextFormat::Format("{0:D2}h:{1:D2}m:{2:D2}s", hours, minutes, rest);
    return TextFormat::Format("{0}d:{1:D2}h:{2:D2}m:{3:D2}s", days, hours, minutes, rest);
}

void ChallengeListUI::Prepare() {
    BaseMenu::Prepare();
    UpdateList();
}

FlowController& ChallengeListUI::GetMenuManager() const {
    return FlowController::Of(*this);
}

AGameProgress& ChallengeListUI::GameProgressValue() const {
    return GetMenuManager().Context()->GameProgressValue();
}

void ChallengeListUI::UpdateList() {
    // _timeOffset and _weekId must come from the same clock reading, since SessionIdOf combines
    // them. They keep their values until the next UpdateList, so the time left shown does not
    // count down by itself.
    _timeOffset = GetTimeOffset(Time::LocalTicks(), _weekId);
    ReadData();
    if (!data) return collection.SetCount(0);
    const std::vector<int>& open = data->GetActiveLevels(_timeOffset);
    collection.SetCount(0);
    collection.SetCount(static_cast<int>(open.size()));
    for (int i = 0; i < std::ssize(open); ++i) ShowLevel(*collection[i], open[i]);
}

void ChallengeListUI::ShowLevel(ChallengeListItem& element, int levelIndex) {
    const ChallengeData::Level& level = data->levels.at(levelIndex);
    // The position in the list differs from the level index when some levels are closed, so the
    // click handlers rely on this tag.
    element.tag = levelIndex;
    element.SetText(0, level.name);
    int intervalIndex = -1;
    element.SetText(1, ToString(level.GetLeftTime(_timeOffset, intervalIndex)));
    SetImage(element, 0, level.banner);
    const std::shared_ptr<LevelResult> result = GameProgressValue().TryGetLevelResult(level.level);
    const int best = result ? result->levelChallenge : 0;
    element.SetText(challengeTextIndex, TextFormat::Format(bestScoreFormat, best));

    element.rewards.SetCount(static_cast<int>(level.scores.size()));
    for (int i = 0; i < std::ssize(level.scores); ++i) {
        Korvel::UI::UIItem& reward = *element.rewards[i];
        const ChallengeData::Score& score = level.scores[i];
        reward.SetText(0, TextFormat::Format(challengeScoreFormat, score.value));
        SetImage(reward, 0, score.icon);
        // A level without a result counts as 0 here. A best of 20 puts a threshold of 15 in state
        // 1 and one of 25 in state 0.
        reward.SetState(static_cast<float>(best) >= score.value ? 1 : 0);
    }

    if (!element.buttons.empty()) element.buttons[0].OnClick.SubscribeOnce(Bind(this, &ChallengeListUI::OpenLevel));
    // An element with a single button has no ad variant, so its play button is not hidden by the
    // count.
    if (element.buttons.size() < 2) return;
    element.buttons[1].OnClick.SubscribeOnce(Bind(this, &ChallengeListUI::OpenLevelWithAdd));
    const int plays = _progressData.GetNumberOfPlays(levelIndex, SessionIdOf(levelIndex));
    // With noClaimPlayCount at 1, a level with 0 plays shows button 0, and after one play button 1
    // takes its place. An empty claimKey keeps button 0 shown whatever the count.
    const bool adOnly = !claimKey.empty() && plays >= noClaimPlayCount;
    ShowButton(element, 0, !adOnly);
    ShowButton(element, 1, adOnly);
}

std::int64_t ChallengeListUI::GetCurrentSessionId(const ChallengeData::Level& level, int intervalIndex,
                                                  std::int64_t weekId) const {
    // One constant id for all occurrences means the count is never started over.
    if (noClaimOnlyFirstTime) return 0;
    const int start =
        intervalIndex >= 0 && intervalIndex < std::ssize(level.intervals) ? level.intervals[intervalIndex].start : 0;
    // Adding the window's start, in seconds from the beginning of the week, to the week's own
    // ticks gives each window of each week its own id. An index outside the intervals falls back
    // to the start of the week.
    return weekId + static_cast<std::int64_t>(start) * Time::TicksPerSecond;
}

// GetLeftTime is called here for the interval index it writes, not for the time it returns.
std::int64_t ChallengeListUI::SessionIdOf(int levelIndex) const {
    const ChallengeData::Level& level = data->levels.at(levelIndex);
    int intervalIndex = -1;
    level.GetLeftTime(_timeOffset, intervalIndex);
    return GetCurrentSessionId(level, intervalIndex, _weekId);
}

void ChallengeListUI::ReadData() {
    _progressData = {};
    const Serialization::Bytes* bytes = GameProgressValue().GetBytes(progressDataKey);
    if (!bytes) return;
    try {
        _progressData = Serialization::BinaryObjectData{.data = *bytes}.GetObject<ProgressData>();
    } catch (const Serialization::SerializationError&) {
        // Data that cannot be read counts as no plays at all, so the menu still opens. The reset
        // also drops whatever the failed read may have left.
        _progressData = {};
    }
}

void ChallengeListUI::SaveData() {
    GameProgressValue().SetBytes(progressDataKey, Serialization::BinaryObjectData::Of(_progressData).data);
    GetMenuManager().Context()->RequestSave();
}

void ChallengeListUI::OpenLevel(Korvel::UI::UIItem& element, int /*index*/) {
    // The tag indexes the levels directly further down, so it is checked against the present data
    // first.
    if (!data || element.tag < 0 || element.tag >= std::ssize(data->levels)) return;
    FlowController& flow = GetMenuManager();
    const Ref<BaseMenu> hud =
        challengeLevelHud.menuRes ? challengeLevelHud.InstanceSafe() : flow.gameHud.InstanceSafe();
    const auto extraMenu = [&](int index) -> Ref<BaseMenu> {
        return index >= 0 && index < std::ssize(flow.extraMenus) ? flow.extraMenus[index].InstanceSafe() : nullptr;
    };
    // Only a negative index selects the flow's own menu. An index past the end of extraMenus makes
    // extraMenu return null, with no fallback to the flow's menu; the pause menu follows the same
    // rule.
    const Ref<GameOverMenu> gameOver = challengeGameOverMenuExtraIndex >= 0
                                           ? extraMenu(challengeGameOverMenuExtraIndex).Cast<GameOverMenu>()
                                           : flow.gameOverMenu.GetTypedSafe<GameOverMenu>();
    const Ref<PauseMenu> pause = challengePauseMenuExtraIndex >= 0
                                     ? extraMenu(challengePauseMenuExtraIndex).Cast<PauseMenu>()
                                     : flow.pauseMenu.GetTypedSafe<PauseMenu>();
    const int levelIndex = element.tag;
    // The play is counted only after the level has opened, so a failed attempt uses up no free
    // play.
    if (!flow.TryOpenLevel(data->levels[levelIndex].level, hud, gameOver, pause, {})) return;
    // SaveData writes the whole record, so the saved counts are read again before one of them is
    // raised. The id still comes from the last UpdateList, so the play counts for the occurrence
    // that the list showed.
    ReadData();
    _progressData.IncreaseNumberOfPlay(levelIndex, SessionIdOf(levelIndex));
    SaveData();
}

void ChallengeListUI::OpenLevelWithAdd(Korvel::UI::UIItem& element, int index) {
    // Input stays off while the claim is pending, so that no second claim or level can be started.
    // The callback turns it on again for every result, before the level opens.
    SetInteractable(false);
    // The answer may come after this call has returned, so the callback holds a Ref and tests it
    // instead of keeping the reference parameter.
    const Ref<Korvel::UI::UIItem> target = element;
    GetMenuManager().Context()->ClaimReward(claimKey,
                                            Bind(this, [this, target, index](AGameContext::ClaimResult result) {
                                                SetInteractable(true);
                                                if (result == AGameContext::ClaimResult::Claimed && target)
                                                    OpenLevel(*target, index);
                                            }));
}

// Reads the active flag that ShowLevel gave the button, so the answer is as fresh as the last
// UpdateList. An empty list gives false.
bool ChallengeListUI::IsFirstLevelFree() const {
    if (collection.Count() == 0) return false;
    const ChallengeListItem& first = *collection[0];
    return !first.buttons.empty() && first.buttons[0].button &&
           first.buttons[0].button->GetSceneObject().IsActiveSelf();
}

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
