/*
 * Names the fields of a road piece recipe and of its rotated entries for the field system; nothing
 * is computed or checked here.
 */
#include "game/road/pieces/road_piece_generator.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/road/pieces/line_3d_road_piece.h"

namespace Korvel::Runner {

// Describes a single entry; the outer description below names just the list that holds them.
void RoadPieceGenerator::RotatedPieceDefinition::Describe(Fields<RotatedPieceDefinition>& fields) {
    fields.Add("length", &RotatedPieceDefinition::length)
        .Add("rotation", &RotatedPieceDefinition::rotation)
        .Add("piecePrefab", &RotatedPieceDefinition::piecePrefab);
}

// A field added to the class stays unknown to the field system until it is named here too.
void RoadPieceGenerator::Describe(Fields<RoadPieceGenerator>& fields) {
    fields.Add("pieceMesh", &RoadPieceGenerator::pieceMesh)
        .Add("pieceMaterials", &RoadPieceGenerator::pieceMaterials)
        .Add("straightRoadLength", &RoadPieceGenerator::straightRoadLength)
        .Add("rotatedPieces", &RoadPieceGenerator::rotatedPieces)
        .Add("straightLinePrefab", &RoadPieceGenerator::straightLinePrefab)
        .Add("extraPiecePrefabs", &RoadPieceGenerator::extraPiecePrefabs);
}

}  // namespace Korvel::Runner
