#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Farlisk {

/// What money needs of the default level end, which registers itself under `c_key` and may start after the money.
class ILevelEnd {
public:
    static constexpr std::string_view c_key = "kw_level_end";

    /// Absent on a level with another kind of end.
    static Ref<ILevelEnd> GetForPlayer(const Core::LevelPlayer& levelPlayer);

    virtual ~ILevelEnd() = default;
    /// Raised when the runner reaches the end line.
    virtual Event<>& LevelEnded() = 0;
    virtual void DisableLevelEndMenu() = 0;
    virtual void FinishGame() = 0;
};

/// What the treasure needs of the end-piece spawner, which registers itself under `c_key`.
class IEndPieceCounter {
public:
    static constexpr std::string_view c_key = "c piece key";

    static Ref<IEndPieceCounter> GetForPlayer(const Core::LevelPlayer& levelPlayer);

    virtual ~IEndPieceCounter() = default;
    /// Moves the saved piece index on to the next piece.
    virtual void IncrementEndPiece() = 0;
};

}  // namespace Korvel::Farlisk
