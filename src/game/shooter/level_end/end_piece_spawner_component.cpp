/*
 * Picks one end piece while the level loads and sets it up when the level starts. Load settles the
 * family from a remote number, reads the saved index, fits it to that family's list and loads the
 * components of the piece. Start then registers this data with the player and initialises those
 * components at its own position, so Load has to come first. IncrementEndPiece moves the saved
 * index on for a later load; the piece already chosen stays as it is.
 */
#include "game/shooter/level_end/end_piece_spawner_component.h"

#include <algorithm>
#include <stdexcept>

#include "economy/analytics/game_context_with_analytics.h"
#include "engine/scene/scene.h"
#include "game/shooter/level_end/empty_road_visibility.h"
#include "game/shooter/level_end/zorvex_ad_analytic_references.h"
#include "level/context/base_game_context.h"
#include "level/model/piece.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

/// The remote choice of level end; 0, the default end, for a game without the game's references.
int DefaultLevelEnd(const Ref<Core::BaseGameContext>& context) {
    const auto game = context.As<Telemetry::GameContextWithAnalytics>();
    // The references are checked for their type before GetAnalytics asks for them by that type; a
    // context of another kind gives 0, which chooses the default family.
    if (!game || !game->analyticsReferences.As<ZorvexAdAnalyticReferences>()) return 0;
    return game->GetAnalytics<ZorvexAdAnalyticReferences>().DefaultLevelEnd.Value();
}

}  // namespace

void EndPieceSpawnerData::Describe(Fields<EndPieceSpawnerData>& fields) {
    fields.Add("defaultPieces", &EndPieceSpawnerData::defaultPieces)
        .Add("classicPieces", &EndPieceSpawnerData::classicPieces)
        .Add("longClassicPieces", &EndPieceSpawnerData::longClassicPieces);
}

void EndPieceSpawnerComponentData::Describe(Fields<EndPieceSpawnerComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("IsDefaultLevel", &EndPieceSpawnerComponentData::IsDefaultLevel)
        .Add("IsClassicBattery", &EndPieceSpawnerComponentData::IsClassicBattery)
        .Add("IsLongClassic", &EndPieceSpawnerComponentData::IsLongClassic)
        .Add("data", &EndPieceSpawnerComponentData::data)
        .Add("IsLevelEditorClose", &EndPieceSpawnerComponentData::IsLevelEditorClose)
        .Add("classicTestPieceIndex", &EndPieceSpawnerComponentData::classicTestPieceIndex);
}

// The piece is chosen and loaded with the level, so that its assets are in when the level starts.
void EndPieceSpawnerComponentData::Load(const LoadArgs& args) {
    _operationGroup = args.operationGroup;
    _player = args.levelPlayer;
    const Ref<Core::BaseGameContext> context = _player->GetGameContext();
    ChooseFamily(DefaultLevelEnd(context));

    const std::vector<Ref<Core::Piece>>& pieces = Pieces();
    // Tested before the index is fitted: with no piece, last would be -1. Missing data ends up
    // here too, because Pieces then returns its empty list.
    if (pieces.empty()) throw std::logic_error("The end-piece spawner has no piece for its level end.");
    const int last = static_cast<int>(pieces.size()) - 1;
    _currentPieceIndex = context ? context->BaseGameProgressValue().GetInt(std::string(c_piece_index_save)) : 0;
    // With 4 pieces last is 3, so a saved 5 becomes 3 and is written back; the next increment then
    // stores 4 instead of climbing from 5. As the index is shared, a shorter family also lowers it
    // for the longer ones.
    if (_currentPieceIndex >= last) {
        _currentPieceIndex = last;
        if (context) context->BaseGameProgressValue().SetInt(std::string(c_piece_index_save), last);
    }
    // A negative saved index would turn into a huge one in the cast below.
    _currentPieceIndex = std::max(_currentPieceIndex, 0);
    _piece = pieces[static_cast<std::size_t>(_currentPieceIndex)];
    _components = _player->LoadComponents(_operationGroup, _piece);
}

void EndPieceSpawnerComponentData::Start(const InitArgs& args) {
    _player = args.player;
    _player->SetExtra(EndPieceSpawnerComponent::c_key, this);
    if (_components) _player->InitComponents(_piece, position, Quaternion::Identity(), _components);
    if (!IsDefaultLevel) ShowEmptyRoads();
}

void EndPieceSpawnerComponentData::IncrementEndPiece() {
    // May step past the last piece, since the size of the family is not looked at here; the next
    // Load brings it back.
    ++_currentPieceIndex;
    if (const Ref<Core::BaseGameContext> context = _player ? _player->GetGameContext() : nullptr) {
        context->BaseGameProgressValue().SetInt(std::string(c_piece_index_save), _currentPieceIndex);
    }
}

void EndPieceSpawnerComponentData::ChooseFamily(int defaultLevelEnd) {
    switch (defaultLevelEnd) {
        // A flag that a case does not name keeps the value stored in the level data.
        case 0: IsDefaultLevel = true; break;
        case 1: IsDefaultLevel = false; break;
        case 2:
            IsDefaultLevel = false;
            IsClassicBattery = true;
            break;
        case 3:
            IsDefaultLevel = false;
            IsClassicBattery = true;
            IsLongClassic = true;
            break;
        default: break;  // The family that the level data stored.
    }
}

const std::vector<Ref<Core::Piece>>& EndPieceSpawnerComponentData::Pieces() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Ref<Core::Piece>> none;
    if (!data) return none;
    if (IsDefaultLevel) return data->defaultPieces;
    return IsLongClassic ? data->longClassicPieces : data->classicPieces;
}

void EndPieceSpawnerComponentData::ShowEmptyRoads() const {
    for (const Ref<EmptyRoadVisibility>& road : Scene::FindComponents<EmptyRoadVisibility>())
        road->SetMeshVisibility(true);
}

Ref<EndPieceSpawnerComponentData> EndPieceSpawnerComponent::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<EndPieceSpawnerComponentData>(c_key);
}

}  // namespace Korvel::Shooter
