#pragma once

#include "frame/levels/base_level_player.h"
#include "level/model/level.h"

namespace Korvel::HyperCasualSetup {

/// A level that the flow controller can play.
class BaseLevel : public Core::Level {
public:
    const ClassInfo& PlayerType() const override { return ClassOf<BaseLevelPlayer>(); }
};

}  // namespace Korvel::HyperCasualSetup
