/*
 * Draws a flexible strip as a skinned mesh whose bones are a row of child objects, the pieces.
 * Setters record how deep a rebuild must go and enable the component; the next frame, or a direct
 * call, checks the settings, rebuilds and disables it again. A full rebuild makes the pieces, then
 * places them, then builds the mesh, while lighter ones join that chain later. The mesh is a
 * bottom cap, a middle and a top cap, cut into rows by a StichProgress walk that also supplies
 * bone weights. Initialize poses the pieces along points, and AddPhysics hangs bodies and hinges
 * on them.
 */
#include "geometry/meshes/line_renderer_plus.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel {
namespace {

constexpr float LeastSize = 0.001f;

bool Near(float a, float b) {
    // The tolerance is absolute for values up to 1 and relative above: at 1000 a difference of
    // 0.0005 still counts as equal, at 1 it does not.
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

/// A missing sprite takes no height.
Rect UvOf(const Ref<Sprite>& sprite) {
    return sprite ? sprite->UvRect() : Rect(0, 0, 1, 0);
}

}  // namespace

void LineRendererPlus::Piece::Describe(Fields<Piece>& fields) {
    fields.Add("length", &Piece::length);
}

void LineRendererPlus::Sprites::Describe(Fields<Sprites>& fields) {
    fields.Add("middle", &Sprites::middle)
        .Add("bottom", &Sprites::bottom)
        .Add("top", &Sprites::top)
        .Add("loopMiddle", &Sprites::loopMiddle);
}

void LineRendererPlus::PhysicalProperties::Describe(Fields<PhysicalProperties>& fields) {
    fields.Add("pieceMass", &PhysicalProperties::pieceMass)
        .Add("thicknessMultiplayer", &PhysicalProperties::thicknessMultiplayer)
        .Add("pieceDrag", &PhysicalProperties::pieceDrag)
        .Add("hasCollider", &PhysicalProperties::hasCollider);
}

void LineRendererPlus::Describe(Fields<LineRendererPlus>& fields) {
    fields.Add("reconstructOnAwake", &LineRendererPlus::reconstructOnAwake)
        .Add("_middleUvHeight", &LineRendererPlus::_middleUvHeight)
        .Add("_skin", &LineRendererPlus::_skin)
        .Add("_pieces", &LineRendererPlus::_pieces)
        .Add("_stitchPositions", &LineRendererPlus::_stitchPositions)
        .Add("_quality", &LineRendererPlus::_quality)
        .Add("_hasColors", &LineRendererPlus::_hasColors)
        .Add("color", &LineRendererPlus::color)
        .Add("_pieceLength", &LineRendererPlus::_pieceLength)
        .Add("_pieceCount", &LineRendererPlus::_pieceCount)
        .Add("_isPropertiesValid", &LineRendererPlus::_isPropertiesValid)
        .Add("_pieceProperties", &LineRendererPlus::_pieceProperties)
        .Add("_totalLength", &LineRendererPlus::_totalLength)
        .Add("_sprites", &LineRendererPlus::_sprites)
        .Add("_width", &LineRendererPlus::_width);
}

// Settings

void LineRendererPlus::SetStitchPositions(const std::vector<float>& positions) {
    // An empty list is ignored and the old stitches stay. Positions are fractions of a piece's
    // length and must ascend, because the mesh rows are laid in this order.
    if (positions.empty() || positions == _stitchPositions) return;
    _stitchPositions = positions;
    Raise(ReconstructMode::ReconstructMesh);
}

void LineRendererPlus::SetQuality(QualityMode quality) {
    if (quality == _quality) return;
    _quality = quality;
    Raise(ReconstructMode::ReconstructMesh);
}

void LineRendererPlus::SetHasColors(bool hasColors) {
    if (hasColors == _hasColors) return;
    _hasColors = hasColors;
    Raise(ReconstructMode::ReconstructMesh);
}

void LineRendererPlus::SetSpriteSet(const Sprites& sprites) {
    if (sprites == _sprites) return;
    _sprites = sprites;
    Raise(ReconstructMode::ReconstructMesh);
}

void LineRendererPlus::SetWidth(float width) {
    width = std::max(width, LeastSize);
    if (Near(width, _width)) return;
    _width = width;
    Raise(ReconstructMode::ReconstructMesh);
}

void LineRendererPlus::SetPieceLength(float length) {
    length = std::max(length, LeastSize);
    if (Near(length, _pieceLength)) return;
    _pieceLength = length;
    // A new common length discards the lengths set for single pieces; the next ValidateProperties
    // fills every entry from it. A nearly equal value returns above and keeps them.
    _isPropertiesValid = false;
    Raise(ReconstructMode::ReconstructPieces);
}

void LineRendererPlus::SetPieceCount(int count) {
    // The same count keeps the pieces, and with them whatever has been added to them, such as bodies.
    count = std::max(count, 1);
    if (count == _pieceCount) return;
    _pieceCount = count;
    _isPropertiesValid = false;
    Raise(ReconstructMode::ReconstructAll);
}

float LineRendererPlus::operator[](int index) const {
    // Until single lengths are in force, the stored list may be stale or of the wrong size, so the
    // common length answers for any index.
    if (!_isPropertiesValid) return _pieceLength;
    return _pieceProperties.at(static_cast<std::size_t>(index)).length;
}

void LineRendererPlus::SetPieceLength(int index, float length) {
    // Creates the entries from the common length first, so that changing one piece leaves the
    // others at their present length.
    ValidateProperties();
    Piece& piece = _pieceProperties.at(static_cast<std::size_t>(index));
    if (piece.length == length) return;
    piece.length = length;
    Raise(ReconstructMode::ReconstructPieces);
}

void LineRendererPlus::RefreshColors() {
    // `color` is changed without a setter, so whoever edits it calls this to have it shown.
    if (_hasColors) Raise(ReconstructMode::ReconstructColors);
}

void LineRendererPlus::Reconstruct(ReconstructMode mode) {
    // The deepest pending request wins, which relies on the modes being ordered from lightest to
    // heaviest. This only records the request; Raise also enables the component so that a frame
    // carries it out.
    _reconstructMode = std::max(_reconstructMode, mode);
}

void LineRendererPlus::Raise(ReconstructMode mode) {
    Reconstruct(mode);
    SetEnabled(true);
}

void LineRendererPlus::ValidateProperties() {
    if (_isPropertiesValid) return;
    _pieceProperties.assign(static_cast<std::size_t>(_pieceCount), Piece{_pieceLength});
    _isPropertiesValid = true;
}

std::optional<std::string> LineRendererPlus::IsValuesValid() const {
    // The order of checks matters: the material is read from the skin, and the texture from the
    // material. The result is the first problem found, or nothing when the line can be built.
    if (!_skin) return "Skin must be set.";
    const Ref<Material> material = _skin->GetMaterial();
    if (!material) return "Material of skin must be set.";
    if (_stitchPositions.empty()) return "_stitchPositions must have more than 0 elements.";
    if (!material->texture) return "Material of skin must have a main texture";
    if (!_sprites.middle) return "Middle sprite must be set.";
    // A null sprite passes, which makes the bottom and top optional; the middle has been required
    // above.
    const auto differs = [&](const Ref<Sprite>& sprite) { return sprite && sprite->GetTexture() != material->texture; };
    if (differs(_sprites.middle) || differs(_sprites.bottom) || differs(_sprites.top))
        return "Textures of all sprites must be the same with main texture of material.";
    return std::nullopt;
}

// Rebuilding

void LineRendererPlus::OnCreate() {
    SetEnabled(false);
    if (reconstructOnAwake) Raise(ReconstructMode::ReconstructAll);
}

void LineRendererPlus::OnFrame() {
    ReconstructImmediate();
}

bool LineRendererPlus::ReconstructImmediate() {
    // Nothing pending counts as success. False means only that the settings are invalid, and
    // Initialize and AddPhysics stop on it.
    if (_reconstructMode == ReconstructMode::None) {
        SetEnabled(false);
        return true;
    }
    if (const std::optional<std::string> error = IsValuesValid()) {
        // The rebuild stays pending until a setting changes again.
        Log::Error("{}: {}", GetSceneObject().Name(), *error);
        SetEnabled(false);
        return false;
    }
    switch (std::exchange(_reconstructMode, ReconstructMode::None)) {
        case ReconstructMode::ReconstructAll: RebuildAll(); break;
        case ReconstructMode::ReconstructPieces: RebuildPieces(); break;
        case ReconstructMode::ReconstructMesh: RebuildMesh(); break;
        case ReconstructMode::ReconstructColors: RebuildColors(); break;
        case ReconstructMode::None: break;
    }
    SetEnabled(false);
    return true;
}

void LineRendererPlus::RebuildAll() {
    // This clears all children, not just pieces, so anything else parented to the line is lost,
    // along with components added to the old pieces.
    for (const Ref<Transform>& child : GetTransform().Children()) DestroyImmediately(&child->GetSceneObject());
    _pieces.clear();
    for (int i = 0; i < _pieceCount; ++i) {
        _pieces.push_back(&SceneObject::Create(fmt::format("p {}", i), &GetTransform()).GetTransform());
    }
    // Bone weights refer to pieces by index, so the bones must keep the order of the pieces.
    _skin->bones = _pieces;
    _skin->rootBone = _pieces.front();
    RebuildPieces();
}

void LineRendererPlus::RebuildPieces() {
    float y = 0;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        // Pieces are siblings laid out straight along y, each at the sum of the lengths before it:
        // lengths 1, 2 and 1.5 give 0, 1 and 3, with a total of 4.5. Positions set by Initialize
        // or by physics are overwritten; rotations are not touched.
        _pieces[i]->SetLocalPosition({0, y, 0});
        y += (*this)[static_cast<int>(i)];
    }
    _totalLength = y;
    RebuildMesh();
}

Mesh& LineRendererPlus::SkinMesh() {
    // A mesh already assigned to the skin is rebuilt in place, so two skins that share one would
    // overwrite each other.
    if (!_skin->mesh) {
        if (!_builtMesh) _builtMesh = std::make_shared<Mesh>();
        _skin->mesh = _builtMesh;
    }
    return *_skin->mesh;
}

void LineRendererPlus::RebuildMesh() {
    // Must match Weights, which fills three bones in Bone4 quality and two otherwise.
    _skin->bonesPerVertex = _quality == QualityMode::Bone4 ? 4 : 2;
    Mesh& mesh = SkinMesh();
    MeshBuilder& builder = SharedBuilder();
    builder.Clear();

    const Rect bottomUv = UvOf(_sprites.bottom), middleUv = UvOf(_sprites.middle), topUv = UvOf(_sprites.top);
    // The sprite with the widest UV rectangle gets the full line width and the others keep their
    // proportion to it. At width 2, a middle of 0.25 by 0.5 and a bottom of 0.125 by 0.125 give a
    // bottom cap 1 wide and 1 long, and middle tiles 2 wide and 4 long.
    const float widest = std::max({bottomUv.width, middleUv.width, topUv.width});
    float bottom = bottomUv.height / widest * _width;
    float top = topUv.height / widest * _width;
    float middle = _totalLength - bottom - top;
    if (_totalLength < bottom + top) {
        const float shrink = _totalLength / (bottom + top);
        bottom *= shrink;
        top *= shrink;
        middle = 0;
    }

    StichProgress progress(_stitchPositions);
    PutSprite(bottomUv, _width * bottomUv.width / widest, bottom, progress);

    const float middleWidth = _width * middleUv.width / widest;
    const float tile = middleUv.height / widest * _width;
    _middleUvHeight = tile > 0 ? middle * middleUv.height / tile : 0;
    if (_sprites.loopMiddle) {
        // One strip covers the whole middle and relies on the texture repeating vertically. Its v
        // runs from minus the height up to 0, so the pattern ends on a tile edge at the top cap
        // and any partial tile falls at the bottom. With tiles 4 long of UV height 0.5, a middle
        // of 7 spans 0.875.
        PutSprite(Rect(middleUv.x, -_middleUvHeight, middleUv.width, _middleUvHeight), middleWidth, middle, progress);
    } else {
        float remaining = middle;
        // A tile of no length would never use up the middle.
        while (tile > 0 && tile < remaining) {
            PutSprite(middleUv, middleWidth, tile, progress);
            remaining -= tile;
        }
        // The last tile takes what remains and squeezes the whole sprite into it: a middle of 7
        // with tiles of 4 gives one of 4 and one of 3. An exact fit also ends here, at full
        // length.
        PutSprite(middleUv, middleWidth, remaining, progress);
    }
    PutSprite(topUv, _width * topUv.width / widest, top, progress);

    // Every rebuild writes the bind poses, so that one of the mesh alone keeps the bones where they are.
    float y = 0;
    for (int i = 0; i < _pieceCount; ++i) {
        // The inverse of the place RebuildPieces gives this bone, so vertices of the straight line
        // stay put and only later movement of the bones bends them.
        builder.bindposes.push_back(Matrix4x4::Translate({0, -y, 0}));
        y += (*this)[i];
    }
    builder.BuildMesh(mesh);
    builder.Clear();
    if (_hasColors) Colorize(mesh.Edit());
    // However the pieces fold, while they stay joined the centre line cannot get further from its
    // start than the total length, so a box reaching that far each way holds it.
    _skin->localBounds = Bounds::FromCenterSize(Vector3::Zero(), Vector3(2 * _totalLength, 2 * _totalLength, 0));
}

void LineRendererPlus::PutSprite(Rect uv, float width, float length, StichProgress& progress) {
    // Also keeps the division by length below from meeting zero.
    if (length == 0) return;
    const float start = progress.offset;
    // Each sprite opens with its own row, even where the previous one ended, because the UVs
    // differ across the seam.
    AddRow(uv, width, uv.YMin(), progress);
    bool more = true;
    while (more) {
        more = progress.MoveProgress(start + length, *this);
        // Taken before the new row is added, so d and d + 1 are the left and right of the previous
        // row, and d + 2 and d + 3 will be those of the new one. Both triangles wind the same way.
        const int d = SharedBuilder().VertexCount() - 2;
        // V follows the distance covered: a quarter of the way along a sprite whose UVs start at
        // 0.5 and are 0.25 high, it is 0.5625.
        AddRow(uv, width, uv.YMin() + uv.height * (progress.offset - start) / length, progress);
        SharedBuilder().AddTriangle(d, d + 3, d + 1);
        SharedBuilder().AddTriangle(d, d + 2, d + 3);
    }
}

void LineRendererPlus::AddRow(Rect uv, float width, float v, const StichProgress& progress) {
    MeshBuilder& builder = SharedBuilder();
    const BoneWeight weights = progress.Weights(*this);
    for (const float side : {-0.5f, 0.5f}) {
        builder.vertices.push_back({side * width, progress.offset, 0});
        builder.uvs.push_back({side < 0 ? uv.XMin() : uv.XMax(), v});
        builder.boneWeights.push_back(weights);
    }
}

void LineRendererPlus::Colorize(MeshData& mesh) const {
    mesh.colors.clear();
    // The gradient runs over the straight line's height, from 0 at the start to 1 at the end, so
    // bending does not shift the colours.
    for (const Vector3& vertex : mesh.positions)
        mesh.colors.push_back(color.Evaluate(_totalLength > 0 ? vertex.y / _totalLength : 0));
}

void LineRendererPlus::RebuildColors() {
    if (_hasColors && _skin->mesh) Colorize(_skin->mesh->Edit());
}

MeshBuilder& LineRendererPlus::SharedBuilder() {
    // One builder serves every line, so only one build may run at a time; its users clear it
    // before and after.
    static MeshBuilder builder;
    return builder;
}

// The stitch walk

LineRendererPlus::StichProgress::StichProgress(std::vector<float> stitchPositions)
    : _stitchPositions(std::move(stitchPositions)), _nextStitch(static_cast<int>(_stitchPositions.size()) - 1) {}

// Advances to the next stitch or to `target`, whichever comes first, and returns true while the
// target is still ahead. With two pieces of length 2, stitches at 0.25 and 0.75 and a target of 4,
// a walk from the start stops at 1.5, 2.5 and 3.5, then at 4 with false.
bool LineRendererPlus::StichProgress::MoveProgress(float target, const LineRendererPlus& line) {
    const int stitchCount = static_cast<int>(_stitchPositions.size());
    if (_nextStitch >= stitchCount) {
        if (boneIndex + 1 >= line.PieceCount()) {
            // The line ends here; what lies beyond has nowhere to go.
            offset = std::min(target, _prevLength + line[boneIndex]);
            _height = offset - _prevLength;
            return false;
        }
        // The walk enters the next piece once the last stitch is used, even if the target lies
        // before the joint. _height is then negative: a target of 1.8 with pieces of 2 gives -0.2.
        _prevLength += line[boneIndex];
        ++boneIndex;
        _nextStitch = 0;
    }
    const float stitch = _prevLength + line[boneIndex] * _stitchPositions[static_cast<std::size_t>(_nextStitch)];
    // A stitch exactly on the target is not used up; the next sprite meets it first.
    if (stitch >= target) {
        offset = target;
        _height = target - _prevLength;
        return false;
    }
    offset = stitch;
    _height = stitch - _prevLength;
    ++_nextStitch;
    return true;
}

BoneWeight LineRendererPlus::StichProgress::Weights(const LineRendererPlus& line) const {
    const int i = boneIndex, last = line.PieceCount() - 1;
    // The share of the piece that lies behind this point: 0 at its start, 1 at its end.
    const float r = _height / line[i];
    BoneWeight weight;
    if (line.Quality() == QualityMode::Bone4) {
        // At either end of the line the missing neighbour is replaced by the piece itself, so the
        // weights still add up to 1.
        weight.bones = {std::max(i - 1, 0), i, std::min(i + 1, last), 0};
        weight.weights = {0.5f - r / 2, 0.5f, r / 2, 0};
    } else if (r < 0.5f) {
        weight.bones = {std::max(i - 1, 0), i, 0, 0};
        // Two bones blend around each joint, and the middle of a piece follows it alone. At r =
        // 0.25 the previous bone has 0.25 and this one 0.75; at 0.75 this one has 0.75 and the
        // next 0.25. Both sides of a joint give an even split, so the surface does not jump there.
        weight.weights = {0.5f - r, 0.5f + r, 0, 0};
    } else {
        weight.bones = {i, std::min(i + 1, last), 0, 0};
        weight.weights = {1.5f - r, r - 0.5f, 0, 0};
    }
    return weight;
}

// Shape and physics

void LineRendererPlus::Initialize(const std::vector<Vector2>& positions, float width) {
    if (positions.size() < 2) throw std::invalid_argument("A line needs at least two points.");
    // The count comes first, because changing it discards single lengths. Points (0, 0), (3, 4)
    // and (3, 10) make two pieces, of lengths 5 and 6.
    SetPieceCount(static_cast<int>(positions.size()) - 1);
    SetWidth(width);
    for (int i = 0; i < _pieceCount; ++i) {
        SetPieceLength(
            i, Vector2::Distance(positions[static_cast<std::size_t>(i)], positions[static_cast<std::size_t>(i) + 1]));
    }
    // The rebuild lays the pieces out straight, so it has to precede the posing below. On failure
    // the pieces may not match the points.
    if (!ReconstructImmediate()) return;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const Vector2 along = positions[i + 1] - positions[i];
        // Turns the piece's local y towards the next point while z stays forward, which keeps the
        // strip in its plane.
        _pieces[i]->SetLocalRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3(along, 0)));
        _pieces[i]->SetLocalPosition(Vector3(positions[i], 0));
    }
}

std::vector<LineRendererPlus::PiecePhysics> LineRendererPlus::AddPhysics(const PhysicalProperties& properties) {
    // Pending rebuilds run first, since a full one would destroy pieces that had just been given
    // bodies.
    if (!ReconstructImmediate()) return {};
    ValidateProperties();
    std::vector<PiecePhysics> pieces;
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        pieces.push_back(AddPhysics(properties, (*this)[static_cast<int>(i)], *_pieces[i]));
    // All bodies exist by now, as each hinge needs the body of the following piece. The last piece
    // gets no hinge, so four pieces have three.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const float length = (*this)[static_cast<int>(i)];
        _pieces[i]->GetSceneObject().AddComponent<HingeJoint2D>([&](HingeJoint2D& hinge) {
            hinge.connectedBody = pieces[i + 1].body;
            // Keeps the anchor set below, which pins the next piece's origin to the far end of
            // this one.
            hinge.autoConnectedAnchor = false;
            hinge.anchor = {0, length};
            hinge.connectedAnchor = {0, 0};
        });
    }
    return pieces;
}

LineRendererPlus::PiecePhysics LineRendererPlus::AddPhysics(const PhysicalProperties& properties, float length,
                                                            Transform& piece) const {
    SceneObject& object = piece.GetSceneObject();
    PiecePhysics physics;
    physics.body = object.AddComponent<RigidBody2D>([&](RigidBody2D& body) {
        // The mass is per piece, so the line grows heavier with its count: four pieces of 0.5
        // weigh 2.
        body.SetMass(properties.pieceMass);
        body.drag = properties.pieceDrag;
        body.collisionDetection = CollisionDetection2D::Continuous;
    });
    if (!properties.hasCollider) return physics;
    const float thickness = _width * properties.thicknessMultiplayer;
    physics.collider = object.AddComponent<CapsuleCollider2D>([&](CapsuleCollider2D& capsule) {
        capsule.SetOffset({0, length / 2});
        // The extra thickness makes room for the round ends, whose centres then sit on the joints.
        // A piece 2 long and 0.5 thick gets a capsule from -0.25 to 2.25, overlapping its
        // neighbours.
        capsule.SetSize({thickness, thickness + length});
    });
    return physics;
}

void LineRendererPlus::PutSpriteTest() {
    if (!_skin) return;
    MeshBuilder& builder = SharedBuilder();
    builder.Clear();
    float y = 0;
    for (const Ref<Sprite>& sprite : {_sprites.bottom, _sprites.middle, _sprites.top}) {
        if (!sprite) continue;
        const Rect uv = sprite->UvRect();
        // Each sprite is stretched to the full line width here and keeps its own proportions,
        // regardless of piece lengths. No stitches, bone weights or bind poses are written, and
        // the next mesh rebuild replaces the result.
        const float length = uv.width > 0 ? uv.height / uv.width * _width : 0;
        const int d = builder.VertexCount();
        for (const float top : {0.0f, 1.0f}) {
            for (const float side : {-0.5f, 0.5f}) {
                builder.vertices.push_back({side * _width, y + top * length, 0});
                builder.uvs.push_back({side < 0 ? uv.XMin() : uv.XMax(), top > 0 ? uv.YMax() : uv.YMin()});
            }
        }
        builder.AddTriangle(d, d + 3, d + 1);
        builder.AddTriangle(d, d + 2, d + 3);
        y += length;
    }
    builder.BuildMesh(SkinMesh());
    builder.Clear();
}

void LineRendererPlus::CalculateBoundingBoxTight() {
    // Takes the bounds of the mesh as built, that is straight, so a bent line can reach outside
    // them. The next mesh rebuild restores the wide box.
    if (_skin && _skin->mesh) _skin->localBounds = _skin->mesh->GetBounds();
}

}  // namespace Korvel
