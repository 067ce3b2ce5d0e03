/*
 * Lays out a chain of bones along y and skins a textured strip over them. Piece length, piece
 * count and texture centre go through ReConstruct, which throws away the bones and renderer, makes
 * new ones and then calls RebuildMesh. Width and texture scale go straight to RebuildMesh, so the
 * bones keep their pose. ReconstructMesh fills the vertex data piece by piece, with InputParams
 * carrying the running height, texture position and bone indexes from one piece to the next.
 */
#include "effects/bands/skinned_procedural.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Fx {

void SkinnedProcedural::Piece::Describe(Fields<Piece>& fields) {
    fields.Add("tr", &Piece::tr).Add("_height", &Piece::_height);
}

SkinnedProcedural::Piece::Piece(Transform& parent, Vector2 pos, Vector2 nextPos, int index)
    : _height(Vector2::Distance(nextPos, pos)) {
    Transform& bone = SceneObject::Create(std::to_string(index), &parent).GetTransform();
    bone.SetLocalPosition(Vector3(pos, 0));
    bone.SetLocalScale(Vector3::One());
    tr = &bone;
}

void SkinnedProcedural::Describe(Fields<SkinnedProcedural>& fields) {
    fields.Add("_material", &SkinnedProcedural::_material)
        .Add("_skin", &SkinnedProcedural::_skin)
        .Add("pieces", &SkinnedProcedural::pieces)
        .Add("_pieceLength", &SkinnedProcedural::_pieceLength)
        .Add("_numberOfPieces", &SkinnedProcedural::_numberOfPieces)
        .Add("_uvXCenter", &SkinnedProcedural::_uvXCenter)
        .Add("_color", &SkinnedProcedural::_color)
        .Add("_textureScale", &SkinnedProcedural::_textureScale)
        .Add("_width", &SkinnedProcedural::_width);
}

// The reference points into the renderer, which ReConstruct replaces, so fetch it again after a
// rebuild.
const std::vector<Ref<Transform>>& SkinnedProcedural::ControlTransforms() const {
    // Read by the band every frame, so handed out without a copy.
    static const std::vector<Ref<Transform>> none;
    return _skin ? _skin->bones : none;
}

void SkinnedProcedural::SetPieceLength(float length) {
    // A rebuild discards the pose of the bones, so tiny changes are dropped. The test is against
    // the stored length: from 0.5, a call with 0.505 does nothing, while 0.52 rebuilds.
    if (std::abs(length - _pieceLength) <= 0.01f) return;
    _pieceLength = length;
    ReConstruct();
}

void SkinnedProcedural::SetNumberOfPieces(int count) {
    if (count < 2 || count == _numberOfPieces) return;
    _numberOfPieces = count;
    ReConstruct();
}

void SkinnedProcedural::SetUVXCenter(float center) {
    if (std::abs(center - _uvXCenter) <= 0.01f) return;
    _uvXCenter = center;
    ReConstruct();
}

void SkinnedProcedural::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    if (!_skin) return;
    // The vertices stay where they are, so a mesh of its own just gets its colour list
    // overwritten. A mesh belonging to another renderer must not be edited; RebuildMesh replaces
    // it first.
    if (!_skin->OwnsMesh()) return RebuildMesh();
    MeshData& data = _skin->mesh->Edit();
    data.colors.assign(data.positions.size(), color);
}

void SkinnedProcedural::SetTextureScale(float scale) {
    if (std::abs(scale - _textureScale) <= 0.01f || !_skin) return;
    _textureScale = scale;
    RebuildMesh();
}

void SkinnedProcedural::SetWidth(float width) {
    // The width is stored even when the change is too small to rebuild or there is no renderer
    // yet, and the next build picks it up.
    const float previous = std::exchange(_width, width);
    if (std::abs(width - previous) > 0.01f && _skin) RebuildMesh();
}

void SkinnedProcedural::ReConstruct() {
    // The renderer is a component of the first bone's object and goes with it, hence the reset of
    // `_skin`. Other objects parented to the strip are destroyed too.
    for (const Ref<Transform>& child : GetTransform().Children()) DestroyImmediately(&child->GetSceneObject());
    _skin = nullptr;
    std::vector<Vector2> points;
    // Three pieces of length 0.5 start at y = 0, 0.5 and 1.
    for (int i = 0; i < _numberOfPieces; ++i) points.push_back({0, _pieceLength * float(i)});
    if (points.size() < 2) {
        pieces.clear();
        return;
    }
    pieces.clear();
    const int count = static_cast<int>(points.size());
    for (int i = 0; i + 1 < count; ++i) pieces.emplace_back(GetTransform(), points[i], points[i + 1], i);
    pieces.emplace_back(GetTransform(), points[count - 2], points[count - 1], count - 1);
    // The last piece is as tall as the one before it but starts at its own point.
    pieces.back().tr->SetLocalPosition(Vector3(points[count - 1], 0));

    _skin = pieces.front().tr->GetSceneObject().AddComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
        skin.SetMaterial(_material);
        skin.rootBone = pieces.front().tr;
        // Bone weights and bind poses use the piece index as the bone index, so the bones must be
        // added in piece order.
        for (const Piece& piece : pieces) skin.bones.push_back(piece.tr);
        // WeighPieceCorners fills two weights for each corner.
        skin.bonesPerVertex = 2;
    });
    RebuildMesh();
}

void SkinnedProcedural::RebuildMesh() {
    if (pieces.empty()) throw InvalidOperation("A strip without pieces has no mesh to build.");
    // A copy's renderer shows its original's mesh, which the copy must not build into.
    if (!_skin->OwnsMesh()) _skin->mesh = nullptr;
    // The strip starts at 0, so the first piece lies where its bone is.
    InputParams params{.material = _skin->GetMaterial(),
                       .boneWidth = _width,
                       .pieceLength = _pieceLength,
                       .startY = 0,
                       .textureScale = _textureScale,
                       .uvxCenter = _uvXCenter};
    const float total = ReconstructMesh(
        *_skin, static_cast<int>(pieces.size()),
        [this](int i) { return pieces.at(static_cast<std::size_t>(i)).Height(); }, params, _color.has_value(),
        GetColor());
    // The box reaches `total` from the first bone both ways in x and y, so a strip 5 long that
    // swings round to point down or sideways still lies within -5 to 5 along its length.
    _skin->localBounds = Bounds::FromCenterSize(Vector3::Zero(), Vector3(2 * total, 2 * total, 0));
}

namespace {

using InputParams = SkinnedProcedural::InputParams;

/// A piece is a quad of four corners; all but the last also join the next piece with a second quad.
void AddPieceTriangles(std::vector<int>& triangles, std::size_t piece, std::size_t pieceCount) {
    // Each piece owns four vertices and twelve index slots. Piece 1 has v = 4 and writes from slot
    // 12: its quad is 4, 5, 6, 6, 5, 7 and its joint 6, 7, 8, 8, 7, 9, where 8 and 9 are the lower
    // corners of piece 2.
    const int v = static_cast<int>(4 * piece);
    const auto at = triangles.begin() + static_cast<std::ptrdiff_t>(12 * piece);
    const int quad[] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
    std::copy(std::begin(quad), std::end(quad), at);
    // The last piece leaves its six joint slots at zero, which makes triangles without area.
    if (piece + 1 < pieceCount) {
        const int joint[] = {v + 2, v + 3, v + 4, v + 4, v + 3, v + 5};
        std::copy(std::begin(joint), std::end(joint), at + 6);
    }
}

/// The corners sit a quarter and three quarters up the piece, across the strip's surface.
void PlacePieceCorners(MeshData& data, int v, const InputParams& p, float height) {
    const Vector3 across = p.surfaceNormal;
    // With offset 0 the strip is centred: a width of 2 gives edges at -1 and 1. An offset of 0.5
    // would put one edge at 0.
    const float e = p.boneWidth * (p.surfaceOffset - 0.5f), b = p.boneWidth * (p.surfaceOffset + 0.5f);
    const float y0 = p.startY;
    data.positions[v] = {e * across.x, y0 + 0.25f * height, e * across.z};
    data.positions[v + 1] = {b * across.x, y0 + 0.25f * height, b * across.z};
    data.positions[v + 2] = {e * across.x, y0 + 0.75f * height, e * across.z};
    data.positions[v + 3] = {b * across.x, y0 + 0.75f * height, b * across.z};
}

/// Moves `uvyStart` on past the piece, so that the texture runs on unbroken.
void MapPieceTexture(MeshData& data, int v, InputParams& p) {
    // `f` is half the piece's height in texture units, matching the distance between its lower and
    // upper corners. With height 1 and scale 2 it is 0.25: the quad spans u0 to u0 + 0.25, and the
    // next piece starts at u0 + 0.5, leaving the other 0.25 to the joint. The scale is a divisor
    // and must not be 0.
    const float f = p.phe * 0.5f / p.textureScale;
    const float u0 = p.uvyStart;
    p.uvyStart = u0 + 2 * f;
    const float half = p.boneWidth * 0.5f / p.textureScale;
    data.uvs[v] = {p.uvxCenter - half, u0};
    data.uvs[v + 1] = {p.uvxCenter + half, u0};
    data.uvs[v + 2] = {p.uvxCenter - half, u0 + f};
    data.uvs[v + 3] = {p.uvxCenter + half, u0 + f};
}

/// The lower corners follow the previous bone and this one, the upper ones this bone and the next.
void WeighPieceCorners(MeshData& data, int v, const InputParams& p) {
    // The larger share goes to the earlier bone of each pair, so 0.2 and 0.8 both give 0.8 and
    // 0.2. The two weights add up to 1.
    const float w = p.weightValue < 0.5f ? 1 - p.weightValue : p.weightValue;
    const BoneWeight lower{{p.bi.previous, p.bi.current, 0, 0}, {w, 1 - w, 0, 0}};
    const BoneWeight upper{{p.bi.current, p.bi.next, 0, 0}, {w, 1 - w, 0, 0}};
    data.boneWeights[v] = data.boneWeights[v + 1] = lower;
    data.boneWeights[v + 2] = data.boneWeights[v + 3] = upper;
}

/// Stretches the first and last corners out to the strip's very ends, and their texture with them.
void ReachStripEnds(MeshData& data, std::size_t pieceCount, float textureMargin, float total) {
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}}) {
        data.positions[k].y = 0;
        data.uvs[k].y -= textureMargin;
        // The last two vertices are the upper corners of the last piece: 11 and 10 in a strip of
        // three.
        data.positions[4 * pieceCount - 1 - k].y = total;
        data.uvs[4 * pieceCount - 1 - k].y += textureMargin;
    }
}

}  // namespace

// `p` is used up by the build, as its start values and indexes move on with each piece, so pass a
// fresh one each time. A count of zero or less gives an empty mesh and returns 0.
float SkinnedProcedural::ReconstructMesh(SkinnedMeshRenderer& skin, int pieceCount,
                                         const std::function<float(int)>& getPieceHeight, InputParams& p, bool useColor,
                                         Color color) {
    const auto n = static_cast<std::size_t>(std::max(pieceCount, 0));
    MeshData data;
    data.positions.resize(4 * n);
    data.uvs.resize(4 * n);
    data.normals.assign(4 * n, Vector3(0, 0, -1));
    data.boneWeights.resize(4 * n);
    std::vector<int> triangles(12 * n, 0);
    data.bindPoses.resize(n);

    // The first corners sit a quarter of a piece up, so their texture starts that much later:
    // 0.125 for length 0.5 and scale 1. ReachStripEnds takes it off again when it pulls them down
    // to y = 0.
    const float a = p.textureHeightMultiplayer * p.pieceLength * 0.25f / p.textureScale;
    p.uvyStart += a;
    float s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int v = static_cast<int>(4 * i);
        // Undoes the bone's rest position, so it needs the height summed before this piece is
        // added. It comes from the heights and not from the bones themselves, which lets the mesh
        // be rebuilt while the strip is bent.
        data.bindPoses[i] = Matrix4x4::Translate({0, -s, 0});
        p.pieceIndex = static_cast<int>(i);
        p.bi.current = static_cast<int>(i);
        p.bi.next = i + 1 < n ? static_cast<int>(i) + 1 : static_cast<int>(n) - 1;
        AddPieceTriangles(triangles, i, n);

        const float h = getPieceHeight(static_cast<int>(i));
        PlacePieceCorners(data, v, p, h);
        // MapPieceTexture reads `phe`, so it has to be set before that call.
        p.phe = h * p.textureHeightMultiplayer;
        MapPieceTexture(data, v, p);
        WeighPieceCorners(data, v, p);

        // Set after the weighing, so that the next piece sees this one. The first piece sees the
        // default 0 and hangs wholly on its own bone at its lower corners.
        p.bi.previous = static_cast<int>(i);
        s += p.phe;
        p.startY = s;
    }
    if (n > 0) ReachStripEnds(data, n, a, s);
    data.subMeshes = {std::move(triangles)};
    if (useColor) data.colors.assign(data.positions.size(), color);
    if (!skin.mesh) skin.SetOwnMesh(std::make_shared<Mesh>());
    skin.mesh->SetData(std::move(data));
    return s;
}

}  // namespace Korvel::Fx
