#pragma once

#include "engine/assets/asset_reference.h"
#include "level/model/piece.h"

namespace Korvel {
class GameSetup;
}

namespace Korvel::Core {

/// A piece that can be played. A subclass names the player that plays it.
class Level : public Piece {
public:
    static void Describe(Fields<Level>& fields);

    /// The shared default setup when it has none of its own.
    virtual Ref<GameSetup> GetGameSetup();
    virtual void SetGameSetup(Ref<GameSetup> setup);

    virtual const ClassInfo& PieceType() const;
    /// A `LevelPlayer` class.
    virtual const ClassInfo& PlayerType() const;
    virtual const ClassInfo& GameSetupType() const;

    /// Adds the loads of the level-wide assets.
    virtual void LoadReferences(AsyncOperationGroup& operations);

    /// A new scene object with a player of this level's type, which has loaded nothing yet.
    LevelPlayer& CreatePlayer(std::string objectName) const;
    /// Makes a player that loads this level and starts it.
    LevelPlayer& PlayLevel();

    AssetReference decorationSet;
    int tag = 0;  ///< Free for the level's author.

private:
    Ref<GameSetup> _gameSetup;
};

}  // namespace Korvel::Core
