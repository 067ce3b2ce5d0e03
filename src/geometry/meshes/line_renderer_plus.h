#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/gradient.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "geometry/meshes/mesh_builder.h"

namespace Korvel {

/// Draws a 2D line, such as a rope, as one skinned mesh of sprites: a bottom cap, a middle repeated or stretched along
/// the line, and a top cap, cut from one texture. Each piece of the line is a child that acts as a bone, so moving the
/// pieces bends the mesh. Given physics, every piece gets a body and the pieces hang together on hinges.
///
/// The line runs along its object's local +y: piece i starts at the sum of the lengths before it. Changing a setting
/// rebuilds what it affects in the next frame.
class LineRendererPlus final : public Behaviour {
public:
    enum class QualityMode { Bone2 = 0, Bone4 = 1 };
    /// Each includes every lower one.
    enum class ReconstructMode {
        None = 0,
        ReconstructColors = 1,
        ReconstructMesh = 2,
        ReconstructPieces = 3,
        ReconstructAll = 4
    };

    struct Piece {
        static void Describe(Fields<Piece>& fields);

        float length = 1.0f;
    };

    struct Sprites {
        static void Describe(Fields<Sprites>& fields);

        Ref<Sprite> middle;
        Ref<Sprite> bottom;
        Ref<Sprite> top;
        bool loopMiddle = false;  ///< Repeats the texture along the middle instead of laying whole tiles.

        bool operator==(const Sprites&) const = default;
    };

    struct PhysicalProperties {
        static void Describe(Fields<PhysicalProperties>& fields);

        float pieceMass = 1.0f;
        float thicknessMultiplayer = 1.0f;  ///< Of the width, for the colliders.
        float pieceDrag = 0.0f;
        bool hasCollider = true;
    };

    struct PiecePhysics {
        Ref<RigidBody2D> body;
        Ref<CapsuleCollider2D> collider;  ///< Absent without colliders.
    };

    /// Walks along the line from stitch to stitch, where rows of vertices go.
    class StichProgress {
    public:
        explicit StichProgress(std::vector<float> stitchPositions);

        /// Goes to the next stitch short of `target`, and true; else to `target`, or the line's end, and false.
        bool MoveProgress(float target, const LineRendererPlus& line);
        /// How the row at the present place is shared between bones.
        BoneWeight Weights(const LineRendererPlus& line) const;
        float Height() const { return _height; }

        int boneIndex = 0;
        float offset = 0.0f;  ///< Along the line, of the last row placed.

    private:
        float _height = 0.0f;  ///< From the start of piece `boneIndex`.
        std::vector<float> _stitchPositions;
        int _nextStitch;
        float _prevLength = 0.0f;  ///< Of the pieces before `boneIndex`.
    };

    static void Describe(Fields<LineRendererPlus>& fields);

    float MiddleUVHeight() const { return _middleUvHeight; }
    const Ref<SkinnedMeshRenderer>& Skin() const { return _skin; }
    void SetSkin(Ref<SkinnedMeshRenderer> skin) { _skin = std::move(skin); }
    const std::vector<Ref<Transform>>& GetPieces() const { return _pieces; }
    const Ref<Transform>& GetPiece(int index) const { return _pieces.at(static_cast<std::size_t>(index)); }

    std::vector<float> StitchPositions() const { return _stitchPositions; }
    /// Ignores an empty list and one equal to the present.
    void SetStitchPositions(const std::vector<float>& positions);
    QualityMode Quality() const { return _quality; }
    void SetQuality(QualityMode quality);
    bool HasColors() const { return _hasColors; }
    void SetHasColors(bool hasColors);
    const Sprites& SpriteSet() const { return _sprites; }
    void SetSpriteSet(const Sprites& sprites);
    float Width() const { return _width; }
    /// At least 0.001.
    void SetWidth(float width);
    float PieceLength() const { return _pieceLength; }
    /// At least 0.001; every piece takes it.
    void SetPieceLength(float length);
    int PieceCount() const { return _pieceCount; }
    /// At least 1; a new count makes new pieces, each of the default length.
    void SetPieceCount(int count);
    float TotalLength() const { return _totalLength; }

    /// The length of one piece.
    float operator[](int index) const;
    void SetPieceLength(int index, float length);

    void RefreshColors();
    void Reconstruct(ReconstructMode mode);
    /// Rebuilds now what is pending; false, with the reason logged, when the settings can't be built.
    bool ReconstructImmediate();
    void ValidateProperties();
    /// The first thing wrong with the settings, if any.
    std::optional<std::string> IsValuesValid() const;

    /// One piece between each two consecutive points, which are in the object's x-y plane. Nothing moves when the
    /// settings can't be built.
    void Initialize(const std::vector<Vector2>& positions, float width);
    /// Gives every piece a body, and hinges each to the next. Empty when the settings can't be built.
    std::vector<PiecePhysics> AddPhysics(const PhysicalProperties& properties);
    /// One quad for each sprite, for checking the sprites' cuts.
    void PutSpriteTest();
    /// Bounds that fit the mesh as it was built.
    void CalculateBoundingBoxTight();

    bool reconstructOnAwake = true;
    Gradient color;  ///< Of the vertices, by their share of the length.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Raise(ReconstructMode mode);
    void RebuildAll();
    void RebuildPieces();
    void RebuildMesh();
    void RebuildColors();
    void PutSprite(Rect uv, float width, float length, StichProgress& progress);
    void AddRow(Rect uv, float width, float v, const StichProgress& progress);
    void Colorize(MeshData& mesh) const;
    PiecePhysics AddPhysics(const PhysicalProperties& properties, float length, Transform& piece) const;
    Mesh& SkinMesh();

    static MeshBuilder& SharedBuilder();

    /// A new line has everything to build, even when it is not built on creation.
    ReconstructMode _reconstructMode = ReconstructMode::ReconstructAll;
    float _middleUvHeight = 0.0f;
    Ref<SkinnedMeshRenderer> _skin;
    std::vector<Ref<Transform>> _pieces;
    std::vector<float> _stitchPositions{1.0f};
    QualityMode _quality = QualityMode::Bone2;
    bool _hasColors = false;
    float _pieceLength = 1.0f;
    int _pieceCount = 5;
    bool _isPropertiesValid = false;
    std::vector<Piece> _pieceProperties;
    float _totalLength = 0.0f;
    Sprites _sprites;
    float _width = 1.0f;
    std::shared_ptr<Mesh> _builtMesh;
};

}  // namespace Korvel
