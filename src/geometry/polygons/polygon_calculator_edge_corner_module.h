/*
 * Works out sprite edges and corner quads for a polygon's outline and adds them to a mesh builder
 * passed in by the caller. The outline's points sit in one vector; points, cursors and line
 * segments hold a pointer to that vector and find their points by index, so it must stay at its
 * address while they are in use. Distances fitted for a corner are kept on its point, and a
 * segment reads them back to learn how much of its run remains for edge sprites.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "geometry/meshes/mesh_builder.h"
#include "geometry/planar/polygon.h"

namespace Korvel {

// Used here through references and a pointer only, so this declaration is enough and the full
// class need not be included.
class PolygonVisualizer;

/// Dresses a polygon's outline with sprites: runs facing one way get rows of edge sprites stretched to fit, and each
/// point where the facing changes gets a corner quad, fitted so that the rows start where the quad ends.
///
/// y points up; the outline is walked clockwise, so left normals point outward.
class PolygonCalculatorEdgeCornerModule {
public:
    // Edges and corners share one enum, so one field can hold either; telling them apart means
    // separating 1 to 4 from 5 to 8.
    enum class CornerEdgeType {
        Unassigned = 0,
        TopEdge = 1,
        LeftEdge = 2,
        RightEdge = 3,
        BottomEdge = 4,
        TopLeftCorner = 5,
        TopRightCorner = 6,
        BottomLeftCorner = 7,
        BottomRightCorner = 8,
    };

    /// One point of the outline, with what it turned out to be.
    struct CalculationCachePoint {
        // Keeps the address of the vector, not of its elements. Growing the vector leaves
        // neighbour lookups valid, but points copied or moved into another vector still look in
        // the old one. Indices are not checked, so both neighbours must exist before they are
        // asked for.
        CalculationCachePoint(const std::vector<CalculationCachePoint>& list, Vector2 position, int prevPointIndex,
                              int nextPointIndex)
            : _list(&list), nextPointIndex(nextPointIndex), prevPointIndex(prevPointIndex), position(position) {}

        const CalculationCachePoint& NextPoint() const { return (*_list)[static_cast<std::size_t>(nextPointIndex)]; }
        const CalculationCachePoint& PrevPoint() const { return (*_list)[static_cast<std::size_t>(prevPointIndex)]; }
        // This and PrevVector both run in walking direction. For (0,0), (0,2), (3,2) the middle
        // point has PrevVector (0,2) and NextVector (3,0), a right turn.
        Vector2 NextVector() const { return NextPoint().position - position; }
        Vector2 PrevVector() const { return position - PrevPoint().position; }
        Vector2 NextNormal() const;
        Vector2 PrevNormal() const;
        // Bisects the two normals: (-1,0) and (0,1) give about (-0.71, 0.71). Where the outline
        // doubles straight back they cancel, and the sum has no direction.
        Vector2 Normal() const { return (PrevNormal() + NextNormal()).Normalized(); }
        /// Positive where the outline turns left.
        float MiddleAngle() const;
        float DistanceToNextPoint() const { return NextVector().Magnitude(); }

        const std::vector<CalculationCachePoint>* _list;
        int nextPointIndex;
        int prevPointIndex;
        Vector2 position;
        CornerEdgeType cornerEdgeType = CornerEdgeType::Unassigned;
        bool isCorner = false;
        bool isOuterCorner = false;
        bool isDummyCorner = false;
        Vector2 nextVertex, outerIntersectVertex, innerIntersectVertex, prevVertex;
        float nextEdgeStartDistance = 0;
        float prevEdgeStartDistance = 0;
        Vector2 nextEdgeStartNormal, prevEdgeEndNormal;
        Ref<Sprite> cornerSprite;
    };

    /// A cursor along the outline; its iteration limit ends walks of degenerate outlines.
    class CalculationDataCacheEnumerator {
    public:
        // Points at the list without copying it, so the list must outlive the cursor. startIndex
        // is the current point at once and has to be a valid index.
        CalculationDataCacheEnumerator(const std::vector<CalculationCachePoint>& list, int startIndex, int endIndex,
                                       float totalProgressLimit = 0)
            : _list(&list), _endIndex(endIndex), _totalProgressLimit(totalProgressLimit), CurrentIndex(startIndex) {}

        bool MoveToNextPoint();
        /// A bounded step that never passes more than one point.
        bool MoveByUnits(float desired, float& travelled);
        /// An unbounded advance; true only once the limit is spent.
        bool ForceMoveByUnits(float distance);

        const CalculationCachePoint& CurrentPoint() const { return (*_list)[static_cast<std::size_t>(CurrentIndex)]; }
        Vector2 CurrentPosition() const;
        Vector2 CurrentNormal() const;
        float CurrentTotalProgress() const { return _currentTotalProgress; }

    private:
        const std::vector<CalculationCachePoint>* _list;
        bool _finished = false;
        int _endIndex;
        float _currentProgress = 0;
        float _currentTotalProgress = 0;
        float _totalProgressLimit;
        int _iterationLimit = 5000;

    public:
        int CurrentIndex;
    };

    struct LineSegment {
        // A run leaves its first point on that corner's next side and reaches its last point on
        // the other corner's prev side, hence the two different fields.
        float DrawStartOffset() const { return (*_list)[static_cast<std::size_t>(startIndex)].nextEdgeStartDistance; }
        float DrawEndOffset() const { return (*_list)[static_cast<std::size_t>(endIndex)].prevEdgeStartDistance; }
        // A run of length 10 whose corners take 1.5 and 2 leaves 6.5. The result is negative when
        // the corners take more than the run has. _list must be set first, as both offsets are
        // read through it.
        float DrawLength() const { return length - DrawStartOffset() - DrawEndOffset(); }

        const std::vector<CalculationCachePoint>* _list = nullptr;
        int startIndex = 0;
        int endIndex = 0;
        CornerEdgeType edgeCornerEdgeType = CornerEdgeType::Unassigned;
        float length = 0;
    };

    static PolygonCalculatorEdgeCornerModule New() { return {}; }

    void DrawEdgesAndCorners(const Core::Components::Polygon& polygon, const PolygonVisualizer& visualizer,
                             MeshBuilder& meshBuilder);

    void PopulateCalculationCache(const Core::Components::Polygon& polygon);
    void CalculateAllPointTypes();
    void SetCornerSprites();
    void CalculateAllCornerVertexes();
    void CalculateLineSegments();
    void EliminateTooShortLineSegments();
    void DrawEdges();
    void DrawCorners();

    static Vector2 GetSpriteNextPrevSize(const Sprite& sprite, CornerEdgeType type, float skin, float global);
    static Vector2 GetSpriteNextPrevPivotDistance(const PolygonVisualizer& visualizer, const Sprite& sprite,
                                                  CornerEdgeType type, bool outer, float skin, float global);
    static float GetEdgeOffsetValue(const PolygonVisualizer& visualizer, float polygonSkinScale, CornerEdgeType type);
    static CornerEdgeType GetEdgeType(Vector2 normal);
    static CornerEdgeType GetCornerType(Vector2 normal);
    static Ref<Sprite> GetEdgeSprite(const PolygonVisualizer& visualizer, CornerEdgeType type, Vector2 position);
    static Ref<Sprite> GetCornerSprite(const PolygonVisualizer& visualizer, const CalculationCachePoint& point);
    static Ref<Sprite> GetRandomFromArray(const std::vector<Ref<Sprite>>& sprites, Vector2 pos);
    static Vector2 GetLowerSpriteSliceUVCoord(const Sprite& sprite, float percent);
    static Vector2 GetUpperSpriteSliceUVCoord(const Sprite& sprite, float percent);
    void MapCornerUV(const CalculationCachePoint& point, const Sprite& sprite);
    Vector3 GetEdgeVertex(Vector2 p) const;

    const std::vector<CalculationCachePoint>& Cache() const { return _calculationDataCache; }
    const std::vector<LineSegment>& Segments() const { return _calculatedLineSegments; }

private:
    // Being const, this and MergeCorners cannot assign the module's own members; their results go
    // into the points passed in.
    void CalculateCornerVertexes(CalculationCachePoint& point) const;
    void MergeCorners(CalculationCachePoint& start, CalculationCachePoint& end) const;
    float PickEdgeSpritesToDraw(const LineSegment& segment);
    void DrawLineSegment(const LineSegment& segment);
    void DrawEdgeSprite(CalculationDataCacheEnumerator& cursor, const LineSegment& segment, const Sprite& sprite,
                        float stretch, CornerEdgeType type);
    Vector2 GetCurrentNormal(const CalculationDataCacheEnumerator& cursor, const LineSegment& segment) const;
    void DrawCorner(const CalculationCachePoint& point);

    std::vector<CalculationCachePoint> _calculationDataCache;
    std::vector<LineSegment> _calculatedLineSegments;
    std::vector<Ref<Sprite>> _edgeSpritesToDraw;
    std::array<Vector2, 4> _uvMapCache{};
    float _polygonSkinScale = 0;
    Color _polygonColor;
    // This and _meshBuilder are plain pointers without ownership, so both objects must stay alive
    // for as long as drawing uses them.
    const PolygonVisualizer* _visualizer = nullptr;
    MeshBuilder* _meshBuilder = nullptr;
};

}  // namespace Korvel
