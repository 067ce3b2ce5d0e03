#pragma once

#include "frame/forward.h"
#include "level/catalogue/level_id.h"

namespace Korvel::HyperCasualSetup::UI {

/// Decides which level the next play opens: usually the saved next level.
struct LevelSelector {
    static void Describe(Fields<LevelSelector>& fields);

    /// Uses up the very first play, and asks for a save when it does.
    Core::LevelId GetNextLevelToPlay(AGameContext& context) const;

    Core::LevelId startLevelOverride;
    bool alwaysStartFromFirstLevel = false;  ///< Every play opens `startLevelOverride`.
    Core::LevelId firstTimeOpenLevelId;
    bool useFirstTimeOpenLevelId = false;  ///< The very first play opens `firstTimeOpenLevelId`.
    std::string save_firstTimeOpen;        ///< The key under which the progress remembers that.
};

}  // namespace Korvel::HyperCasualSetup::UI
