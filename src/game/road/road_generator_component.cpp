/*
 * Builds a level's road from templates and supplies the curves that trackers follow. `EnsureRoad`
 * validates the data, asks each template for its two end points, then instantiates the items in
 * order while a running pose is handed from one piece's end to the next one's start. Curves come
 * from the piece's `IRoadPiece` component, or, for a plain mesh, from one Bezier segment between
 * the ends of its bounds. `LoadCurve` reads the built instances, so the road has to stand before a
 * tracker uses it.
 */
#include "game/road/road_generator_component.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/road/road_curve.h"
#include "level/model/component_extension.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

// Kept in the `World` so that sampling can reuse one path instead of making a new one per call.
struct SampleScratch {
    BezierPath3D path;
};

}  // namespace

void RoadPieceReference::Describe(Fields<RoadPieceReference>& fields) {
    // An object with a `res` key is read field by field; anything else, even an object without
    // that key, is taken as the template itself.
    fields.Add("res", &RoadPieceReference::res).ReadWith([](RoadPieceReference& reference, const TextNode& text) {
        text.IsObject() && text.Find("res") ? text.ReadFields(reference) : text.Read(reference.res);
    });
}

bool RoadPieceReference::Init() {
    if (!res) return false;
    _roadPiece = res->GetComponent<IRoadPiece>();
    if (_roadPiece) {
        _start = _roadPiece->GetLocalEndPoint(IRoadPiece::StartPoint);
        _end = _roadPiece->GetLocalEndPoint(IRoadPiece::EndPoint);
        return true;
    }

    const auto renderer = res->GetComponentInChildren<MeshRenderer>();
    if (!renderer || !renderer->mesh) return false;
    const Bounds& bounds = renderer->mesh->GetBounds();
    // Both ends face out of the mesh, as those of a road piece do, so the start looks along
    // negative z.
    _start = {{0, 0, bounds.Min().z}, RoadGeneratorData::s_backRotation};
    _end = {{0, 0, bounds.Max().z}, Quaternion::Identity()};
    return true;
}

Pose RoadPieceReference::SampleFromPose(const RoadGeneratorData& road, float percentage, const Pose& pose) const {
    if (_roadPiece) return _roadPiece->SampleFromPose(percentage, pose, IRoadPiece::StartPoint, IRoadPiece::EndPoint);
    return RoadGeneratorComponent::SampleBezier(pose * _start, pose * _end, road.defaultCubicness, percentage);
}

std::string RoadPieceReference::ToString() const {
    return res ? res->Name() : std::string();
}

void RoadItem::Describe(Fields<RoadItem>& fields) {
    fields.Add("id", &RoadItem::id).Add("flipZ", &RoadItem::flipZ).ReadWith([](RoadItem& item, const TextNode& text) {
        text.IsObject() ? text.ReadFields(item) : text.Read(item.id);
    });
}

RoadItemEnumerator::RoadItemEnumerator(const RoadGeneratorData& data)
    : _data(data), _currentPose{data.position, data.rotation} {}

// Repeats the chaining of `EnsureRoad` with the template's scale, which is also the scale an
// instance has before it is flipped. At the end of the road both poses stay as the last piece left
// them.
bool RoadItemEnumerator::MoveNext() {
    if (++_index >= _data->ItemCount()) return false;
    const RoadPieceReference& piece = _data->prefabReferences.at(_data->items[_index].id);
    _lastItemPose = RoadGeneratorData::IteratePose(piece.res->GetTransform().LocalScale(), piece.StartPose(),
                                                   piece.EndPose(), _currentPose);
    return true;
}

void RoadGeneratorData::Describe(Fields<RoadGeneratorData>& fields) {
    fields.Base<BaseComponent>()
        .Add("prefabReferences", &RoadGeneratorData::prefabReferences)
        .Add("rotation", &RoadGeneratorData::rotation)
        .Add("items", &RoadGeneratorData::items)
        .Add("defaultCubicness", &RoadGeneratorData::defaultCubicness);
}

// Solves piece * entry = `nextPose`, where entry is the start turned to face into the piece.
// Positions are scaled beforehand because a pose holds no scale. For a mesh from z -2 to 3 at
// scale 1 and `nextPose` at the origin, the piece stands at z 2 and `nextPose` moves to z 5; a
// second such piece stands at 7 and ends at 10.
Pose RoadGeneratorData::IteratePose(Vector3 componentScale, const Pose& start, const Pose& end, Pose& nextPose) {
    const Pose entry = Scaled({start.position, Reverse(start.rotation)}, componentScale);
    const Pose piece = nextPose * entry.Inverse();
    nextPose = piece * Scaled(end, componentScale);
    return piece;
}

void RoadGeneratorData::PlacePiece(Component& piece, const Pose& start, const Pose& end, Pose& nextPose) {
    Transform& transform = piece.GetTransform();
    const Pose pose = IteratePose(transform.LocalScale(), start, end, nextPose);
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

// Multiplies rather than sets, so the other axes keep their scale and a second call undoes the
// first.
void RoadGeneratorData::FlipItem(Transform& piece) {
    piece.SetLocalScale(Vector3::Scale(piece.LocalScale(), {1, 1, -1}));
}

Quaternion RoadGeneratorData::Reverse(Quaternion rotation) {
    return Quaternion::LookRotation(rotation * Vector3::Back(), rotation * Vector3::Up());
}

void RoadGeneratorData::Start(const InitArgs& args) {
    EnsureRoad(*args.player);
    // The extensions start here and not in `EnsureRoad`, so they wait for the generator's own
    // start even when another component had the road built earlier.
    for (const RoadItem& item : items) {
        if (const auto extension = item.instance->GetComponent<Core::Components::IComponentExtension>()) {
            extension->Start(args);
        }
    }
}

Value RoadGeneratorData::HandleInput(ILogicComponent*, int index, const Value&) {
    switch (index) {
        case GetSelf: return this;
        case GetNewTracker:
            // The sender may have started first.
            EnsureRoad(*GetLevelPlayer());
            return Value::Box(NewTracker());
        default: return {};
    }
}

void RoadGeneratorData::EnsureRoad(Core::LevelPlayer& player) {
    if (std::exchange(_started, true)) return;
    // Comes first because the loop below indexes `prefabReferences` by `id` without a check.
    if (!IsValid()) throw AssetError("Every item of a road must name one of its templates.");
    if (!InitReferences()) throw AssetError("Every template of a road needs a road piece component or a mesh.");

    _fakeRoot = SceneObject::Create("road temp", player.GetTransform()).GetTransform();
    _fakeRoot->SetLocalPosition(position);
    _fakeRoot->SetLocalRotation(rotation);

    // Expressed in the space of the player's transform, which is the parent of the pieces.
    Pose nextPose{position, rotation};
    for (RoadItem& item : items) {
        const RoadPieceReference& piece = prefabReferences[item.id];
        item.instance = Instantiate(piece.res, {.parent = player.GetTransform()});
        PlacePiece(*item.instance, piece.StartPose(), piece.EndPose(), nextPose);
        // Must come after `PlacePiece`, which reads the scale: a negative z would shift this piece
        // and all that follow.
        if (item.flipZ) FlipItem(item.instance->GetTransform());
    }
}

bool RoadGeneratorData::InitReferences() {
    return std::ranges::all_of(prefabReferences, Init);
}

// A road without items passes, but a template that no item uses must still be set.
bool RoadGeneratorData::IsValid() const {
    const auto hasReference = [&](const RoadItem& item) {
        return item.id >= 0 && item.id < std::ssize(prefabReferences);
    };
    const auto hasTemplate = [](const RoadPieceReference& reference) { return static_cast<bool>(reference.res); };
    return std::ranges::all_of(items, hasReference) && std::ranges::all_of(prefabReferences, hasTemplate);
}

// Needs a built road, as it dereferences the item's instance. The component is taken from the
// instance and not the template, because the curve has to lie where the piece stands.
void RoadGeneratorData::LoadCurve(int itemIndex, BezierPath3D& path) const {
    if (itemIndex < 0 || itemIndex >= ItemCount()) {
        throw std::out_of_range(fmt::format("A road of {} pieces has no piece {}.", ItemCount(), itemIndex));
    }
    const RoadItem& item = items[itemIndex];
    if (const auto piece = item.instance->GetComponent<IRoadPiece>()) {
        return piece->UpdateBezier(path, IRoadPiece::StartPoint, IRoadPiece::EndPoint);
    }

    // The template's scale, since the chain was laid before any piece was mirrored.
    const RoadPieceReference& mesh = prefabReferences[item.id];
    const Vector3 scale = mesh.res->GetTransform().LocalScale();
    const Pose pose = item.instance->GetTransform().GetPose();
    RoadGeneratorComponent::UpdateBezier(path, pose * Scaled(mesh.StartPose(), scale),
                                         pose * Scaled(mesh.EndPose(), scale), defaultCubicness);
}

// Both poses face outwards, so subtracting their forward puts the handles between them. From z 0
// to z 10 with a `cubicness` of 0.3, the reach is 3 and the handles lie at z 3 and 7. The start's
// roll is negated because it looks against the direction of travel.
void RoadGeneratorComponent::UpdateBezier(BezierPath3D& bezier, const Pose& startPoint, const Pose& endPoint,
                                          float cubicness) {
    const float reach = Vector3::Distance(startPoint.position, endPoint.position) * cubicness;
    bezier.Points() = {{.position = startPoint.position,
                        .rightControl = startPoint.position - startPoint.Forward() * reach,
                        .normalOffset = -startPoint.rotation.EulerAngles().z},
                       {.position = endPoint.position,
                        .leftControl = endPoint.position - endPoint.Forward() * reach,
                        .normalOffset = endPoint.rotation.EulerAngles().z}};
    // Leaves the two sides of a point unlinked: just the inner handles are set above, and the
    // outer ones keep their defaults.
    bezier.controlMode = BezierPath3D::ControlMode::Free;
    bezier.normalAlgorithm = BezierPath3D::NormalAlgorithmType::TangentAlgorithm;
}

// Overwrites the shared scratch path, so the result is returned by value. The curve has one
// segment, which is why `percentage` serves directly as the progress in segment 0.
Pose RoadGeneratorComponent::SampleBezier(const Pose& start, const Pose& end, float cubicness, float percentage) {
    BezierPath3D& path = World::Get<SampleScratch>().path;
    UpdateBezier(path, start, end, cubicness);
    return PoseOnCurve(path, {0, percentage});
}

}  // namespace Korvel::Runner
