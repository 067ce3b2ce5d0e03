#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Korvel {
class Material;
class Mesh;
}  // namespace Korvel

namespace Korvel::Runner {

class Line3DRoadPiece;

/// Records, for authoring tools, what a family of road pieces is made from. The game never reads it.
class RoadPieceGenerator final : public Asset {
public:
    struct RotatedPieceDefinition {
        static void Describe(Fields<RotatedPieceDefinition>& fields);

        float length = 0;
        float rotation = 0;
        Ref<Line3DRoadPiece> piecePrefab;
    };

    static void Describe(Fields<RoadPieceGenerator>& fields);

    Ref<Mesh> pieceMesh;
    std::vector<Ref<Material>> pieceMaterials;
    float straightRoadLength = 5;
    std::vector<RotatedPieceDefinition> rotatedPieces;
    Ref<Line3DRoadPiece> straightLinePrefab;
    std::vector<Ref<Line3DRoadPiece>> extraPiecePrefabs;
};

}  // namespace Korvel::Runner
