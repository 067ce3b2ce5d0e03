#pragma once

#include "engine/core/fields/fields.h"

namespace Korvel::HyperCasualSetup {

/// How a level went. It is shared by the level player, the progress and the menus that show it.
class LevelResult : public Object {
public:
    static void Describe(Fields<LevelResult>& fields);

    /// Keeps the better of each value; null changes nothing.
    virtual void Merge(const LevelResult* other);

    float score = 0;
    int levelChallenge = 0;  ///< A grade, such as stars.
    bool completed = false;
};

}  // namespace Korvel::HyperCasualSetup
