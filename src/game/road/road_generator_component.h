#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/road/pieces/road_piece.h"
#include "game/road/road_tracker.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Runner {

/// One of the templates that a road is built from. In text it may be just the template.
class RoadPieceReference {
public:
    static void Describe(Fields<RoadPieceReference>& fields);

    /// Finds the end points: the road piece's, else the two ends in z of the first mesh. False when it has neither.
    bool Init();
    const Pose& StartPose() const { return _start; }
    const Pose& EndPose() const { return _end; }
    /// The pose at `percentage` of the piece's curve, were it to stand at `pose`.
    Pose SampleFromPose(const RoadGeneratorData& road, float percentage, const Pose& pose) const;
    std::string ToString() const;

    Ref<Component> res;  ///< A component on the template's root.

private:
    Pose _start;
    Pose _end;
    Ref<IRoadPiece> _roadPiece;
};

/// One piece of the road. In text it may be just the `id`.
struct RoadItem {
    static void Describe(Fields<RoadItem>& fields);

    int id = 0;          ///< Into `prefabReferences`.
    bool flipZ = false;  ///< Mirrors the piece where it stands; its neighbours stay where they are.
    Ref<Component> instance;
};

/// Works out where each piece goes, without building any. The road's references must have been initialised.
class RoadItemEnumerator {
public:
    explicit RoadItemEnumerator(const RoadGeneratorData& data);

    bool MoveNext();
    int CurrentIndex() const { return _index; }
    /// Where the next piece starts.
    const Pose& Current() const { return _currentPose; }
    void SetCurrent(const Pose& pose) { _currentPose = pose; }
    /// Where the piece just passed stands.
    const Pose& LastItemPose() const { return _lastItemPose; }

private:
    Ref<const RoadGeneratorData> _data;
    int _index = -1;
    Pose _currentPose;
    Pose _lastItemPose;
};

/// Builds a level's road by chaining its pieces end to end, from the component's own pose.
class RoadGeneratorData final : public Core::BaseComponent, public Core::IRotationOwner, public Core::IParent {
public:
    enum Input { GetSelf = 0, GetNewTracker = 1 };

    /// Half a turn about the vertical.
    static constexpr Quaternion s_backRotation{0, 1, 0, 0};

    static void Describe(Fields<RoadGeneratorData>& fields);

    /// Where a piece stands if its start lies on `nextPose`, which then moves on to the piece's end.
    static Pose IteratePose(Vector3 componentScale, const Pose& start, const Pose& end, Pose& nextPose);
    static void PlacePiece(Component& piece, const Pose& start, const Pose& end, Pose& nextPose);
    static void FlipItem(Transform& piece);
    /// Half a turn about its own up axis.
    static Quaternion Reverse(Quaternion rotation);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Builds the road unless it stands already. Data that makes no road throws.
    void EnsureRoad(Core::LevelPlayer& player);
    /// Stops at the first that fails.
    bool InitReferences();
    static bool Init(RoadPieceReference& reference) { return reference.Init(); }
    /// Whether every item names a reference, and every reference a template.
    bool IsValid() const;

    /// At the start of the road, which must be built.
    RoadTracker NewTracker() { return RoadTracker(*this); }
    RoadItemEnumerator NewItemEnumerator() const { return RoadItemEnumerator(*this); }
    int ItemCount() const { return static_cast<int>(items.size()); }
    /// Fills `path` with the curve through a built item, in the world.
    void LoadCurve(int itemIndex, BezierPath3D& path) const;

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }
    Ref<Transform> GetTransform() const override { return _fakeRoot; }

    std::vector<RoadPieceReference> prefabReferences;
    Quaternion rotation;
    std::vector<RoadItem> items;    ///< In driving order.
    float defaultCubicness = 0.3f;  ///< For the curves of pieces that are plain meshes.

private:
    bool _started = false;
    Ref<Transform> _fakeRoot;  ///< Holds the generator's child components; the pieces aren't under it.
};

struct RoadGeneratorComponent final : Core::ComponentDefinitionOf<RoadGeneratorData> {
    using ComponentRef = RoadPieceReference;
    using Item = RoadItem;
    using ItemEnumerator = RoadItemEnumerator;
    using IRoadPiece = Runner::IRoadPiece;

    /// Makes `bezier` one segment between two end points, with handles `cubicness` times as long as their distance.
    static void UpdateBezier(BezierPath3D& bezier, const Pose& startPoint, const Pose& endPoint, float cubicness);
    static Pose SampleBezier(const Pose& start, const Pose& end, float cubicness, float percentage);
};

}  // namespace Korvel::Runner
