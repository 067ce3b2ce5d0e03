#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "game/shooter/money/level_end_link.h"
#include "level/model/component_definition.h"

namespace Korvel::Core {
class Piece;
}

namespace Korvel::Shooter {

/// The end pieces of each family.
class EndPieceSpawnerData final : public Asset {
public:
    static void Describe(Fields<EndPieceSpawnerData>& fields);

    std::vector<Ref<Core::Piece>> defaultPieces;
    std::vector<Ref<Core::Piece>> classicPieces;
    std::vector<Ref<Core::Piece>> longClassicPieces;
};

/// Loads the level's end piece with the level, from the family that the remote `DefaultLevelEnd` chooses. A saved
/// index, shared by the three families, picks the piece; the last one repeats for ever after.
class EndPieceSpawnerComponentData final : public Core::BaseComponent, public Farlisk::IEndPieceCounter {
public:
    static constexpr std::string_view c_piece_index_save = "piece index save";

    static void Describe(Fields<EndPieceSpawnerComponentData>& fields);

    void Load(const LoadArgs& args) override;
    void Start(const InitArgs& args) override;
    /// Saved with the progress's next save.
    void IncrementEndPiece() override;

    int CurrentPieceIndex() const { return _currentPieceIndex; }

    bool IsDefaultLevel = true;
    bool IsClassicBattery = false;
    bool IsLongClassic = false;
    Ref<EndPieceSpawnerData> data;
    bool IsLevelEditorClose = false;
    int classicTestPieceIndex = 0;

private:
    void ChooseFamily(int defaultLevelEnd);
    const std::vector<Ref<Core::Piece>>& Pieces() const;
    void ShowEmptyRoads() const;

    int _currentPieceIndex = 0;
    Ref<Core::Piece> _piece;
    std::shared_ptr<Core::ComponentMap> _components;
    Ref<Core::LevelPlayer> _player;
    std::shared_ptr<AsyncOperationGroup> _operationGroup;
};

struct EndPieceSpawnerComponent final : Core::ComponentDefinitionOf<EndPieceSpawnerComponentData> {
    static constexpr std::string_view c_key = Farlisk::IEndPieceCounter::c_key;

    /// Absent on a level without an end-piece spawner, or before it has started.
    static Ref<EndPieceSpawnerComponentData> GetForPlayer(const Core::LevelPlayer& levelPlayer);
};

}  // namespace Korvel::Shooter
