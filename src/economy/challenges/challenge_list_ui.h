#pragma once

#include <cstdint>
#include <string>

#include "economy/challenges/challenge_data.h"
#include "engine/core/ordered_map.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_reference.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

/// An entry of the challenge list: text 0 the name, text 1 the time left, another text the best result, image 0 the
/// banner, button 0 a free play and button 1 a play for an ad. Each reward shows text 0 its threshold and image 0 its
/// icon, in state 1 once reached.
class ChallengeListItem : public Korvel::UI::UIItem {
public:
    static void Describe(Fields<ChallengeListItem>& fields);

    Korvel::UI::UICollection<Korvel::UI::UIItem> rewards;
};

/// Lists the challenge levels whose window is open now. Each can be played for free a few times in each occurrence of
/// its window, and after that for a rewarded ad.
class ChallengeListUI : public BaseMenu {
public:
    /// The plays counted in one occurrence of a level's window.
    struct LevelData {
        static void Describe(Fields<LevelData>& fields);

        int numberOfPlay = 0;
        std::int64_t sessionId = 0;
    };

    /// The saved play counts, by level index.
    struct ProgressData {
        static void Describe(Fields<ProgressData>& fields);

        /// 0 when the plays were counted in another occurrence.
        int GetNumberOfPlays(int levelIndex, std::int64_t id) const;
        /// A play in a new occurrence starts the count over.
        void IncreaseNumberOfPlay(int levelIndex, std::int64_t id);

        OrderedMap<int, LevelData> levelDatas;
    };

    using Collection = Korvel::UI::UICollection<ChallengeListItem>;

    static void Describe(Fields<ChallengeListUI>& fields);

    /// The week seconds of a local time in ticks, and in `weekId` the ticks of the Sunday 00:00 that began its week.
    static int GetTimeOffset(std::int64_t localTicks, std::int64_t& weekId);
    /// Days only from a day on: "05h:07m:09s" or "2d:05h:07m:09s".
    static std::string ToString(std::int64_t seconds);

    void Prepare() override;
    void UpdateList();
    void ReadData();
    void SaveData();
    /// Which occurrence of the level's window `intervalIndex` plays are counted in; 0 counts them for ever.
    std::int64_t GetCurrentSessionId(const ChallengeData::Level& level, int intervalIndex, std::int64_t weekId) const;

    void OpenLevel(Korvel::UI::UIItem& element, int index);
    void OpenLevelWithAdd(Korvel::UI::UIItem& element, int index);
    /// Whether the first entry offers a free play.
    bool IsFirstLevelFree() const;

    FlowController& GetMenuManager() const;
    AGameProgress& GameProgressValue() const;
    const ProgressData& Plays() const { return _progressData; }

    Ref<Button> backButton;
    Ref<ChallengeData> data;
    Collection collection;
    int loadingMenuIndex = 0;
    Korvel::UI::MenuReference challengeLevelHud;  ///< None plays with the flow's own.
    std::string bestScoreFormat = "{0}";
    int challengeTextIndex = 2;
    int challengeGameOverMenuExtraIndex = -1;  ///< Among the flow's extra menus; negative plays with the flow's own.
    int challengePauseMenuExtraIndex = -1;
    std::string claimKey;  ///< The rewarded claim for a play beyond the free ones; empty allows no such play.
    std::string playWithoutClaimEvent;
    std::string playWithClaimEvent;
    std::string challengeScoreFormat = "{0}";
    std::string progressDataKey = "challenge_levels";
    bool noClaimOnlyFirstTime = false;  ///< The free plays never come back.
    int noClaimPlayCount = 1;           ///< Free plays in each occurrence of a window.

private:
    void ShowLevel(ChallengeListItem& element, int levelIndex);
    std::int64_t SessionIdOf(int levelIndex) const;

    ProgressData _progressData;
    std::int64_t _weekId = 0;
    int _timeOffset = 0;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
