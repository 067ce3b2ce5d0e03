/*
 * Supplies a level's setup, names the classes that play it and creates its player. `PlayLevel`
 * takes the player's class from the virtual `PlayerType`, so a subclass changes the player by
 * overriding that alone.
 */
#include "level/model/level.h"

#include "foundation/scheduling/async_operation_group.h"
#include "level/player/level_player.h"
#include "level/setup/game_setup.h"

namespace Korvel::Core {

void Level::Describe(Fields<Level>& fields) {
    fields.Base<Piece>()
        .Add("_gameSetup", &Level::_gameSetup)
        .Add("decorationSet", &Level::decorationSet)
        .Add("tag", &Level::tag)
        .ReadWith(ReadNamed);
}

Ref<GameSetup> Level::GetGameSetup() {
    // The default is kept once fetched. Passing null to `SetGameSetup` makes the next call fetch
    // it again.
    if (!_gameSetup) _gameSetup = GameSetup::DefaultSetup();
    return _gameSetup;
}

void Level::SetGameSetup(Ref<GameSetup> setup) {
    _gameSetup = std::move(setup);
}

const ClassInfo& Level::PieceType() const {
    return ClassOf<Piece>();
}

const ClassInfo& Level::PlayerType() const {
    return ClassOf<LevelPlayer>();
}

const ClassInfo& Level::GameSetupType() const {
    return ClassOf<GameSetup>();
}

void Level::LoadReferences(AsyncOperationGroup& operations) {
    if (decorationSet.IsValid()) operations.Add(decorationSet.LoadAsync());
}

LevelPlayer& Level::CreatePlayer(std::string objectName) const {
    // The cast is to a reference, so a `PlayerType` that is no `LevelPlayer` throws
    // `std::bad_cast` instead of giving null.
    return dynamic_cast<LevelPlayer&>(SceneObject::Create(std::move(objectName)).AddComponent(PlayerType()));
}

LevelPlayer& Level::PlayLevel() {
    LevelPlayer& player = CreatePlayer(Name());
    player.LoadLevel(this);
    return player;
}

}  // namespace Korvel::Core
