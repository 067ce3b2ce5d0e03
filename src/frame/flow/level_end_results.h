#pragma once

#include <memory>

#include "frame/forward.h"
#include "frame/progress/level_result.h"

namespace Korvel::HyperCasualSetup::UI {

/// All null until the level has finished.
struct LevelEndResults {
    void Clear() { *this = {}; }

    std::shared_ptr<LevelResult> OldResult;  ///< Null unless the level was won before.
    std::shared_ptr<LevelResult> NewResult;
    std::shared_ptr<LevelResult> MergedResult;  ///< The best of both; null for a lost level.
};

}  // namespace Korvel::HyperCasualSetup::UI
