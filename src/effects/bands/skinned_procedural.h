#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace Korvel::Fx {

/// A flat textured strip of equal pieces along its local y, skinned to one bone per piece, so that moving and turning
/// the bones bends it.
class SkinnedProcedural final : public Behaviour {
public:
    /// One piece: its bone, and how tall it is.
    class Piece {
    public:
        static void Describe(Fields<Piece>& fields);

        Piece() = default;
        /// Makes the bone, named by `index`, under `parent` at `pos`.
        Piece(Transform& parent, Vector2 pos, Vector2 nextPos, int index);

        float Height() const { return _height; }

        Ref<Transform> tr;

    private:
        float _height = 0.0f;
    };

    struct BoneIndexes {
        int previous = 0;
        int current = 0;
        int next = 0;
    };

    /// What the builder starts from, and its running state.
    struct InputParams {
        Ref<Material> material;
        BoneIndexes bi;
        int pieceIndex = 0;
        float weightValue = 0.8f;
        float boneWidth = 0.0f;
        float pieceLength = 0.0f;
        float phe = 0.0f;  ///< The present piece's height.
        float startY = 0.0f;
        Vector3 surfaceNormal{1, 0, 0};  ///< Across the strip.
        float surfaceOffset = 0.0f;
        float textureHeightMultiplayer = 1.0f;
        float textureScale = 1.0f;
        float uvxCenter = 0.5f;
        float uvyStart = 0.0f;
    };

    /// The colour it reads as until one is set.
    static constexpr Color DefaultColor{0.5f, 0.5f, 0.5f, 0.5f};

    static void Describe(Fields<SkinnedProcedural>& fields);

    /// Builds the strip into `skin`'s mesh, and returns its total height. A renderer without a mesh is given one of its
    /// own.
    static float ReconstructMesh(SkinnedMeshRenderer& skin, int pieceCount,
                                 const std::function<float(int)>& getPieceHeight, InputParams& p, bool useColor,
                                 Color color);

    /// Its bones, in piece order.
    const std::vector<Ref<Transform>>& ControlTransforms() const;
    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = std::move(material); }
    const Ref<SkinnedMeshRenderer>& Skin() const { return _skin; }

    float PieceLength() const { return _pieceLength; }
    void SetPieceLength(float length);
    int NumberOfPieces() const { return _numberOfPieces; }
    /// Takes any new count of two or more.
    void SetNumberOfPieces(int count);
    float UVXCenter() const { return _uvXCenter; }
    void SetUVXCenter(float center);
    Color GetColor() const { return _color.value_or(DefaultColor); }
    /// Colours the strip's vertices, now and at every later build. Until a colour is set, here or in content, the strip
    /// has no vertex colours and shows its material as it is.
    void SetColor(Color color);
    float TextureScale() const { return _textureScale; }
    void SetTextureScale(float scale);
    float Width() const { return _width; }
    void SetWidth(float width);

    /// Rebuilds the pieces, the renderer and the mesh.
    void ReConstruct();

    std::vector<Piece> pieces;

private:
    void RebuildMesh();

    Ref<Material> _material;
    Ref<SkinnedMeshRenderer> _skin;
    float _pieceLength = 0.5f;
    int _numberOfPieces = 10;
    float _uvXCenter = 0.5f;
    std::optional<Color> _color;
    float _textureScale = 1.0f;
    float _width = 0.0f;
};

}  // namespace Korvel::Fx
