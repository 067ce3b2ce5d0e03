/*
 * Dresses a polygon's outline with edge and corner sprites and appends the result to a mesh as
 * vertices, UVs and triangles. The outline is first copied into a clockwise cache of linked
 * points; corners are found there, given sprites and turned into quads. The stretches between
 * corners become line segments, and those too short to draw are dropped by joining the quads at
 * their ends. A cursor then walks each remaining segment to lay sprites along it. The stages share
 * the cache, the segment list and the current visualizer, so each relies on those before it.
 */
#include "geometry/polygons/polygon_calculator_edge_corner_module.h"

#include <cmath>
#include <cstdint>

#include "engine/render/texture.h"
#include "geometry/planar/geometry_utils.h"
#include "geometry/polygons/polygon_visualizer.h"

namespace Korvel {
namespace {

using Module = PolygonCalculatorEdgeCornerModule;
using Type = Module::CornerEdgeType;
using Point = Module::CalculationCachePoint;

// Tolerance for distances along the outline: positions closer than this count as the same place.
constexpr float Close = 0.0001f;

float UnsignedAngle(Vector2 a, Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    // A zero-length vector has no direction; returning 0 avoids dividing by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the ratio just past 1, where `acos` would give NaN, hence the clamp.
    return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * Math::Rad2Deg;
}

// Positive when `b` lies counter-clockwise of `a`. Exactly opposite vectors have a cross product
// of zero and give +180, not -180.
float SignedAngle(Vector2 a, Vector2 b) {
    const float angle = UnsignedAngle(a, b);
    return a.x * b.y - a.y * b.x < 0 ? -angle : angle;
}

// On a clockwise outline the left of the direction of travel is the outside: a top edge runs along
// (1, 0) and gets the normal (0, 1).
Vector2 Left(Vector2 d) {
    return Vector2(-d.y, d.x).Normalized();
}

/// Pixels to world units, with the polygon's and the visualizer's scales.
float Scaled(float pixels, const Sprite& sprite, float skin, float global) {
    float length = pixels / sprite.pixelsPerUnit;
    // A scale below the threshold is skipped, not applied as zero. With 64 pixels at 32 per unit,
    // skin 0.5 and global 0, the length is 2 * 0.5 = 1.
    if (skin >= 0.0001f) length *= skin;
    if (global >= 0.0001f) length *= global;
    return length;
}

Vector2 TextureSize(const Sprite& sprite) {
    const Ref<Texture> texture = sprite.GetTexture();
    // Without a texture the size is one, so the UV code can still divide by it.
    return texture ? Vector2(float(texture->Size().x), float(texture->Size().y)) : Vector2::One();
}

}  // namespace

Vector2 Point::NextNormal() const {
    return Left(NextPoint().position - position);
}

Vector2 Point::PrevNormal() const {
    return Left(position - PrevPoint().position);
}

float Point::MiddleAngle() const {
    return SignedAngle(PrevVector(), NextVector());
}

// The cursor

bool Module::CalculationDataCacheEnumerator::MoveToNextPoint() {
    // The moves below draw on this same budget, so a walk over zero-length edges or a broken
    // outline still ends.
    if (--_iterationLimit < 0) return false;
    CurrentIndex = CurrentPoint().nextPointIndex;
    // The cursor does land on the end point, though the result is false. Later calls can go on
    // past it and keep returning false.
    if (CurrentIndex == _endIndex) {
        _finished = true;
        return false;
    }
    return !_finished;
}

Vector2 Module::CalculationDataCacheEnumerator::CurrentPosition() const {
    const Point& point = CurrentPoint();
    return point.position + (point.NextPoint().position - point.position).Normalized() * _currentProgress;
}

Vector2 Module::CalculationDataCacheEnumerator::CurrentNormal() const {
    // On a point itself the normal is the one shared by both its edges, so a strip bends there
    // without a gap; further along, it is the edge's own.
    return std::abs(_currentProgress) < Close ? CurrentPoint().Normal() : CurrentPoint().NextNormal();
}

// Goes at most `desired`, and stops early at the next outline point or at the progress limit. At 8
// on an edge of 10, a wish for 5 travels 2 and the caller asks again for the other 3. At the limit
// it returns true with `travelled` 0, so callers must check both.
bool Module::CalculationDataCacheEnumerator::MoveByUnits(float desired, float& travelled) {
    travelled = 0;
    if (--_iterationLimit < 0) return false;
    if (_currentTotalProgress >= _totalProgressLimit || std::abs(_currentTotalProgress - _totalProgressLimit) < Close)
        return true;
    const float step = std::min(_totalProgressLimit - _currentTotalProgress, desired);
    const float rest = CurrentPoint().DistanceToNextPoint() - _currentProgress;
    // A step that would end within the tolerance of the next point is taken to that point, which
    // avoids a sliver and puts the progress at exactly 0 for `CurrentNormal`.
    if (step < rest && std::abs(step - rest) >= Close) {
        _currentProgress += step;
        travelled = step;
    } else {
        MoveToNextPoint();
        _currentProgress = 0;
        travelled = rest;
    }
    _currentTotalProgress += travelled;
    return true;
}

// Crosses as many points as the distance needs and ignores the progress limit. At 8 on an edge of
// 10, a move of 5 uses up 2, passes the point and stands at 3 on the next edge, if that is long
// enough. True means that the iteration budget ran out first.
bool Module::CalculationDataCacheEnumerator::ForceMoveByUnits(float distance) {
    if (--_iterationLimit < 0) return true;
    while (true) {
        const float rest = CurrentPoint().DistanceToNextPoint() - _currentProgress;
        if (distance <= rest) {
            _currentProgress += distance;
            _currentTotalProgress += distance;
            return false;
        }
        MoveToNextPoint();
        _currentTotalProgress += rest;
        distance -= rest;
        _currentProgress = 0;
        if (--_iterationLimit < 0) return true;
    }
}

// Measures and choices

Vector2 Module::GetSpriteNextPrevSize(const Sprite& sprite, Type type, float skin, float global) {
    const Rect rect = sprite.GetRect();
    const float w = Scaled(rect.width, sprite, skin, global), h = Scaled(rect.height, sprite, skin, global);
    // For an edge, x runs along it and y is its thickness. For an outer corner, x lies along the
    // normal of the previous edge and y along that of the next. At the top right the previous edge
    // is the top one, whose normal is vertical, so height comes first.
    return type == Type::TopRightCorner || type == Type::BottomLeftCorner ? Vector2(h, w) : Vector2(w, h);
}

// The offset is a fraction of the sprite's size, not a length. Corner types get 0 here, because
// the pivot code reads the offsets of their two edges itself.
float Module::GetEdgeOffsetValue(const PolygonVisualizer& visualizer, float /*skin*/, Type type) {
    switch (type) {
        case Type::TopEdge: return visualizer.topEdgeOffset;
        case Type::LeftEdge: return visualizer.leftEdgeOffset;
        case Type::RightEdge: return visualizer.rightEdgeOffset;
        case Type::BottomEdge: return visualizer.bottomEdgeOffset;
        default: return 0;
    }
}

// Measures from the inner side of the sprite to the line of the outline, in the same axes as
// `GetSpriteNextPrevSize`. An edge sprite one unit high with its pivot at half height and an
// offset of 0.25 gives y = 0.5 - 0.25 = 0.25, so a positive offset pushes the sprite outwards.
Vector2 Module::GetSpriteNextPrevPivotDistance(const PolygonVisualizer& visualizer, const Sprite& sprite, Type type,
                                               bool outer, float skin, float global) {
    const Rect rect = sprite.GetRect();
    const float W = rect.width, H = rect.height;
    const Vector2 pivot = sprite.PivotInPixels();
    const float px = pivot.x, py = pivot.y;
    Vector2 pixels{px, py};
    Vector2 factors{0, -GetEdgeOffsetValue(visualizer, skin, type)};
    switch (type) {
        // Inner corners are built along inward normals, so their offsets take the opposite sign to
        // those of outer ones.
        case Type::TopLeftCorner:
            pixels = outer ? Vector2(W - px, py) : Vector2(H - py, px);
            factors = outer ? Vector2(-visualizer.leftEdgeOffset, -visualizer.topEdgeOffset)
                            : Vector2(visualizer.topEdgeOffset, visualizer.leftEdgeOffset);
            break;
        case Type::TopRightCorner:
            pixels = outer ? Vector2(py, px) : Vector2(W - px, H - py);
            factors = outer ? Vector2(-visualizer.topEdgeOffset, -visualizer.rightEdgeOffset)
                            : Vector2(visualizer.rightEdgeOffset, visualizer.topEdgeOffset);
            break;
        case Type::BottomLeftCorner:
            pixels = outer ? Vector2(py, px) : Vector2(px, py);
            factors = outer ? Vector2(-visualizer.bottomEdgeOffset, -visualizer.leftEdgeOffset)
                            : Vector2(visualizer.leftEdgeOffset, visualizer.bottomEdgeOffset);
            break;
        case Type::BottomRightCorner:
            pixels = outer ? Vector2(px, H - py) : Vector2(py, W - px);
            factors = outer ? Vector2(-visualizer.rightEdgeOffset, -visualizer.bottomEdgeOffset)
                            : Vector2(visualizer.bottomEdgeOffset, visualizer.rightEdgeOffset);
            break;
        default: break;
    }
    const Vector2 size = GetSpriteNextPrevSize(sprite, type, skin, global);
    return {Scaled(pixels.x, sprite, skin, global) + factors.x * size.x,
            Scaled(pixels.y, sprite, skin, global) + factors.y * size.y};
}

Type Module::GetEdgeType(Vector2 normal) {
    const float s = SignedAngle(normal, {1, 0});
    // The extra 45 degrees centre each quarter on its axis. The normal (0, 1) gives s = -90 and a
    // = 135, a top edge; (-1, 0) gives 180 and 405, which wraps to 45, a left edge.
    const float a = std::fmod(s + 180 + 45, 360.0f);
    if (a < 90) return Type::LeftEdge;
    if (a < 180) return Type::TopEdge;
    if (a < 270) return Type::RightEdge;
    return Type::BottomEdge;
}

Type Module::GetCornerType(Vector2 normal) {
    // No 45 degrees here, since corners face along the diagonals. The normal (1, 1) gives -45 +
    // 180 = 135, a top right corner.
    const float c = SignedAngle(normal, {1, 0}) + 180;
    if (c < 90) return Type::TopLeftCorner;
    if (c < 180) return Type::TopRightCorner;
    if (c < 270) return Type::BottomRightCorner;
    return Type::BottomLeftCorner;
}

Ref<Sprite> Module::GetRandomFromArray(const std::vector<Ref<Sprite>>& sprites, Vector2 pos) {
    if (sprites.empty()) return {};
    // Wide and saturated, so that far-off or broken coordinates still pick a variant.
    const std::int64_t sum = std::int64_t(Math::ToInt(pos.x * 10)) + Math::ToInt(pos.y * 10);
    // The choice depends on the position alone, so redrawing an unmoved outline picks the same
    // variants. At (1.5, 0.5) the sum is 15 + 5 = 20, which among three sprites picks index 2.
    return sprites[static_cast<std::size_t>(std::abs(sum)) % sprites.size()];
}

Ref<Sprite> Module::GetEdgeSprite(const PolygonVisualizer& v, Type type, Vector2 position) {
    switch (type) {
        case Type::TopEdge: return GetRandomFromArray(v.topEdgeSprites, position);
        case Type::LeftEdge: return GetRandomFromArray(v.leftEdgeSprites, position);
        case Type::RightEdge: return GetRandomFromArray(v.rightEdgeSprites, position);
        case Type::BottomEdge: return GetRandomFromArray(v.bottomEdgeSprites, position);
        default: return {};
    }
}

Ref<Sprite> Module::GetCornerSprite(const PolygonVisualizer& v, const Point& point) {
    const bool outer = point.isOuterCorner;
    // The type follows the outward normal for inner corners too; they just draw from lists of
    // their own. An unassigned type gets no sprite.
    switch (point.cornerEdgeType) {
        case Type::TopLeftCorner:
            return GetRandomFromArray(outer ? v.topLeftCornerSprites : v.topInnerLeftCornerSprites, point.position);
        case Type::TopRightCorner:
            return GetRandomFromArray(outer ? v.topRightCornerSprites : v.topInnerRightCornerSprites, point.position);
        case Type::BottomLeftCorner:
            return GetRandomFromArray(outer ? v.bottomLeftCornerSprites : v.bottomInnerLeftCornerSprites,
                                      point.position);
        case Type::BottomRightCorner:
            return GetRandomFromArray(outer ? v.bottomRightCornerSprites : v.bottomInnerRightCornerSprites,
                                      point.position);
        default: return {};
    }
}

Vector2 Module::GetLowerSpriteSliceUVCoord(const Sprite& sprite, float percent) {
    const Rect rect = sprite.GetRect();
    const Vector2 size = TextureSize(sprite);
    // `percent` runs across the sprite, not the texture. A sprite 64 wide at x = 64 in a texture
    // 256 wide has its middle at (64 + 32) / 256 = 0.375.
    return {(rect.XMin() + rect.width * std::clamp(percent, 0.0f, 1.0f)) / size.x, rect.YMin() / size.y};
}

Vector2 Module::GetUpperSpriteSliceUVCoord(const Sprite& sprite, float percent) {
    const Rect rect = sprite.GetRect();
    const Vector2 size = TextureSize(sprite);
    return {(rect.XMin() + rect.width * std::clamp(percent, 0.0f, 1.0f)) / size.x, rect.YMax() / size.y};
}

Vector3 Module::GetEdgeVertex(Vector2 p) const {
    // The offset in depth applies just when the meshes share one object.
    return {p.x, p.y, _visualizer->joinInnerOuterAndWallMeshesIntoOneObject ? _visualizer->edgeZOffset : 0.0f};
}

// The pipeline

void Module::DrawEdgesAndCorners(const Core::Components::Polygon& polygon, const PolygonVisualizer& visualizer,
                                 MeshBuilder& meshBuilder) {
    // Both pointers are borrowed for this call and cleared at its end; the stages below may run
    // only while they are set.
    _visualizer = &visualizer;
    _meshBuilder = &meshBuilder;
    PopulateCalculationCache(polygon);
    CalculateAllPointTypes();
    // Sprites come before vertexes, because a quad's size and pivot are read from its sprite.
    SetCornerSprites();
    CalculateAllCornerVertexes();
    CalculateLineSegments();
    // This has to precede drawing, as it moves vertices of the corner quads at both ends of a
    // dropped segment.
    EliminateTooShortLineSegments();
    DrawEdges();
    DrawCorners();
    _visualizer = nullptr;
    _meshBuilder = nullptr;
}

void Module::PopulateCalculationCache(const Core::Components::Polygon& polygon) {
    _polygonSkinScale = polygon.skinScale;
    _calculationDataCache.clear();
    const int n = static_cast<int>(polygon.corners.size());
    const bool clockwise = Core::Components::Polygon::IsClockWise(polygon);
    for (int k = 0; k < n; ++k) {
        // A counter-clockwise outline is read backwards, four corners as 3, 2, 1, 0. The outward
        // normals and the sign test for outer corners depend on this order.
        const auto& corner = polygon.corners[static_cast<std::size_t>(clockwise ? k : n - 1 - k)];
        _calculationDataCache.emplace_back(_calculationDataCache, corner.position, (k - 1 + n) % n, (k + 1) % n);
    }
}

void Module::CalculateAllPointTypes() {
    for (Point& point : _calculationDataCache) {
        const Type before = GetEdgeType(point.PrevNormal()), after = GetEdgeType(point.NextNormal());
        // A bend whose two edges face the same side is no corner; the edge sprites simply follow
        // it.
        if (before == after) {
            point.cornerEdgeType = before;
            continue;
        }
        point.isCorner = true;
        // A turn of 20 degrees leaves an opening of 160. Outside the visualizer's range the point
        // becomes a dummy: it gets no sprite but still divides the outline into segments.
        const float opening = 180 - std::abs(point.MiddleAngle());
        if (opening < _visualizer->minimumCornerAngle || opening > _visualizer->maximumCornerAngle) {
            point.cornerEdgeType = Type::Unassigned;
            point.cornerSprite = nullptr;
            point.isDummyCorner = true;
            continue;
        }
        point.cornerEdgeType = GetCornerType(point.Normal());
        // A negative angle is a turn to the right, which on a clockwise outline is a corner that
        // sticks out.
        point.isOuterCorner = point.MiddleAngle() < 0;
    }
}

void Module::SetCornerSprites() {
    for (Point& point : _calculationDataCache) {
        if (!point.isCorner || point.isDummyCorner) continue;
        const Ref<Sprite> sprite = GetCornerSprite(*_visualizer, point);
        // A corner with no sprite to show becomes a dummy, so the later stages never dereference a
        // null sprite for it.
        if (!sprite) {
            point.cornerEdgeType = Type::Unassigned;
            point.isDummyCorner = true;
        } else {
            point.cornerSprite = sprite;
        }
    }
}

void Module::CalculateAllCornerVertexes() {
    for (Point& point : _calculationDataCache) {
        if (point.isCorner && !point.isDummyCorner) CalculateCornerVertexes(point);
    }
}

void Module::CalculateCornerVertexes(Point& point) const {
    using GeometryUtils::LineIntersectionPoint;
    const Vector2 P = point.position, A = point.PrevPoint().position, B = point.NextPoint().position;
    // For an inner corner the normals are flipped, so that the same construction builds its quad
    // towards the inside.
    const float sign = point.isOuterCorner ? 1.0f : -1.0f;
    const Vector2 pn = point.PrevNormal() * sign, nn = point.NextNormal() * sign;
    // With normals 40 degrees apart or less, both sides share the mean offset and size, since
    // nearly parallel lines with unequal offsets would cross far away. Pivots 0.2 and 0.6 stay as
    // they are at a right angle, but both become 0.4 at 30 degrees.
    const float f = UnsignedAngle(nn, pn) > 40 ? 1.0f : 0.0f;
    const Sprite& sprite = *point.cornerSprite;
    const float global = _visualizer->globalScale;
    const Vector2 piv = GetSpriteNextPrevPivotDistance(*_visualizer, sprite, point.cornerEdgeType, point.isOuterCorner,
                                                       _polygonSkinScale, global);
    const float m = (piv.x + piv.y) / 2;
    const float prevOff = m + (piv.x - m) * f, nextOff = m + (piv.y - m) * f;
    // Both edge lines are moved back by their pivot distance and crossed. For an outer top left
    // corner at (0, 0) with a sprite of size 1 and offsets of 0.5, this gives (0.5, -0.5); the
    // next vertex is then (0.5, 0.5), the previous (-0.5, -0.5) and the outer (-0.5, 0.5).
    point.innerIntersectVertex =
        LineIntersectionPoint(P - nn * nextOff, B - nn * nextOff, P - pn * prevOff, A - pn * prevOff);
    const Vector2 sz = GetSpriteNextPrevSize(sprite, point.cornerEdgeType, _polygonSkinScale, global);
    const float m2 = (sz.x + sz.y) / 2;
    const float prevSize = m2 + (sz.x - m2) * f, nextSize = m2 + (sz.y - m2) * f;
    point.nextVertex = point.innerIntersectVertex + nn * nextSize;
    point.prevVertex = point.innerIntersectVertex + pn * prevSize;
    point.outerIntersectVertex = LineIntersectionPoint(P + nn * (nextSize - nextOff), B + nn * (nextSize - nextOff),
                                                       P + pn * (prevSize - prevOff), A + pn * (prevSize - prevOff));
    // How much of each edge the corner sprite covers, measured from the corner to the foot of the
    // quad's side on that edge; 0.5 on both in the example above.
    point.prevEdgeStartDistance = Vector2::Distance(P, point.innerIntersectVertex + pn * prevOff);
    point.nextEdgeStartDistance = Vector2::Distance(P, point.innerIntersectVertex + nn * nextOff);
    // Multiplying by the sign again undoes the flip, so these normals point outwards for inner
    // corners as well.
    point.prevEdgeEndNormal = (point.prevVertex - point.innerIntersectVertex).Normalized() * sign;
    point.nextEdgeStartNormal = (point.nextVertex - point.innerIntersectVertex).Normalized() * sign;
}

void Module::CalculateLineSegments() {
    _calculatedLineSegments.clear();
    if (_calculationDataCache.empty()) return;
    std::optional<LineSegment> open;
    const bool wrap = !_calculationDataCache[0].isCorner;
    // If point 0 is no corner, the loop starts in the middle of a segment. This placeholder
    // gathers the part after point 0 and is joined to the part before it at the end.
    if (wrap) open = LineSegment{&_calculationDataCache, 0, 0, Type::Unassigned, 0};
    for (int i = 0; i < std::ssize(_calculationDataCache); ++i) {
        const Point& point = _calculationDataCache[static_cast<std::size_t>(i)];
        if (point.isCorner) {
            if (open) {
                open->endIndex = i;
                _calculatedLineSegments.push_back(*open);
            }
            open = LineSegment{&_calculationDataCache, i, i, GetEdgeType(point.NextNormal()), 0};
        }
        // `open` holds a value here: either the placeholder was made or point 0 is a corner and
        // has just opened one.
        open->length += point.DistanceToNextPoint();
    }
    if (open) {
        open->endIndex = 0;
        _calculatedLineSegments.push_back(*open);
    }
    if (!wrap) return;
    if (_calculatedLineSegments.size() < 2) {
        // An outline without corners has no runs to dress.
        _calculatedLineSegments.clear();
        return;
    }
    // The run through point 0 began before it: it starts at the last corner, and faces as that corner's run does.
    LineSegment& first = _calculatedLineSegments.front();
    const LineSegment& last = _calculatedLineSegments.back();
    // With corners at 1 and 3 of four points, the segments 0-1, 1-3 and 3-0 become 3-1 and 1-3. A
    // lone corner leaves one segment that starts and ends at it.
    first.startIndex = last.startIndex;
    first.edgeCornerEdgeType = last.edgeCornerEdgeType;
    first.length += last.length;
    _calculatedLineSegments.pop_back();
}

void Module::EliminateTooShortLineSegments() {
    // Going backwards keeps the indices still to be visited valid after an erase.
    for (int i = static_cast<int>(_calculatedLineSegments.size()) - 1; i >= 0; --i) {
        const LineSegment& segment = _calculatedLineSegments[static_cast<std::size_t>(i)];
        if (!(_visualizer->minimumEdgeDrawLength > segment.DrawLength())) continue;
        MergeCorners(_calculationDataCache[static_cast<std::size_t>(segment.startIndex)],
                     _calculationDataCache[static_cast<std::size_t>(segment.endIndex)]);
        _calculatedLineSegments.erase(_calculatedLineSegments.begin() + i);
    }
}

void Module::MergeCorners(Point& start, Point& end) const {
    using GeometryUtils::LineIntersectionPoint;
    // A dummy has no quad to join, so nothing moves, though the caller still drops the segment.
    if (start.isDummyCorner || end.isDummyCorner) return;
    // The A vertices lie on the outward side of the outline and the B ones on the inward side.
    // Inner corners swap the two, as their quads are built the other way round.
    Vector2& As = start.isOuterCorner ? start.nextVertex : start.innerIntersectVertex;
    Vector2& Bs = start.isOuterCorner ? start.innerIntersectVertex : start.nextVertex;
    Vector2& Ae = end.isOuterCorner ? end.prevVertex : end.innerIntersectVertex;
    Vector2& Be = end.isOuterCorner ? end.innerIntersectVertex : end.prevVertex;
    // Both middles are taken before any vertex is written, because the references change the
    // corners themselves. Afterwards the two quads share one side.
    const Vector2 F = (As + Ae) / 2, E = (Bs + Be) / 2;
    As = Ae = F;
    Bs = Be = E;
    const Vector2 startFoot =
        LineIntersectionPoint(start.prevVertex, start.innerIntersectVertex, start.position, start.PrevPoint().position);
    // The inner vertex has moved, which tilts the far side of each quad too. The neighbouring
    // segments start at those sides, so their distances and normals are worked out anew.
    start.prevEdgeStartDistance = Vector2::Distance(start.position, startFoot);
    const Vector2 endFoot =
        LineIntersectionPoint(end.nextVertex, end.innerIntersectVertex, end.position, end.NextPoint().position);
    end.nextEdgeStartDistance = Vector2::Distance(end.position, endFoot);
    start.prevEdgeEndNormal =
        (start.prevVertex - start.innerIntersectVertex).Normalized() * (start.isOuterCorner ? 1.0f : -1.0f);
    end.nextEdgeStartNormal =
        (end.nextVertex - end.innerIntersectVertex).Normalized() * (end.isOuterCorner ? 1.0f : -1.0f);
}

void Module::DrawEdges() {
    for (const LineSegment& segment : _calculatedLineSegments) DrawLineSegment(segment);
}

// Lays sprites at natural width until they cover the drawn length, then returns the factor that
// makes them fit. A length of 5 with sprites 2 wide takes three, 6 in all, and gives 5 / 6, unless
// the visualizer's minimum is larger.
float Module::PickEdgeSpritesToDraw(const LineSegment& segment) {
    const float length = segment.DrawLength();
    _edgeSpritesToDraw.clear();
    CalculationDataCacheEnumerator cursor(_calculationDataCache, segment.startIndex, segment.endIndex);
    cursor.ForceMoveByUnits(segment.DrawStartOffset());
    float sum = 0;
    bool exhausted = false;
    do {
        const Ref<Sprite> sprite = GetEdgeSprite(*_visualizer, segment.edgeCornerEdgeType, cursor.CurrentPosition());
        if (!sprite) break;
        _edgeSpritesToDraw.push_back(sprite);
        const float w =
            GetSpriteNextPrevSize(*sprite, segment.edgeCornerEdgeType, _polygonSkinScale, _visualizer->globalScale).x;
        // A sprite of no width would never advance the cursor or the sum.
        if (w <= 0) break;
        exhausted = cursor.ForceMoveByUnits(w);
        sum += w;
    } while (sum < length && !exhausted);
    return std::max(sum > 0 ? length / sum : 0.0f, _visualizer->edgeSpriteMinimumStretchValue);
}

void Module::DrawLineSegment(const LineSegment& segment) {
    const float stretch = PickEdgeSpritesToDraw(segment);
    if (_edgeSpritesToDraw.empty()) return;
    // The limit stops the cursor where the end corner's sprite begins, even if the minimum stretch
    // makes the sprites too long together. All sprites share this cursor, so each starts where the
    // last one ended.
    CalculationDataCacheEnumerator cursor(_calculationDataCache, segment.startIndex, segment.endIndex,
                                          segment.length - segment.DrawEndOffset());
    cursor.ForceMoveByUnits(segment.DrawStartOffset());
    for (const Ref<Sprite>& sprite : _edgeSpritesToDraw)
        DrawEdgeSprite(cursor, segment, *sprite, stretch, segment.edgeCornerEdgeType);
}

Vector2 Module::GetCurrentNormal(const CalculationDataCacheEnumerator& cursor, const LineSegment& segment) const {
    const Point& start = _calculationDataCache[static_cast<std::size_t>(segment.startIndex)];
    const Point& end = _calculationDataCache[static_cast<std::size_t>(segment.endIndex)];
    const float progress = cursor.CurrentTotalProgress();
    // At either end of the drawn part the strip takes the direction of the corner quad's side, so
    // that the two meet without a wedge. Dummy corners have no such normal and fall through to the
    // cursor's own.
    if (!start.isDummyCorner && std::abs(progress - segment.DrawStartOffset()) < Close)
        return start.nextEdgeStartNormal;
    if (!end.isDummyCorner && std::abs(progress - (segment.length - segment.DrawEndOffset())) < Close)
        return end.prevEdgeEndNormal;
    return cursor.CurrentNormal();
}

void Module::DrawEdgeSprite(CalculationDataCacheEnumerator& cursor, const LineSegment& segment, const Sprite& sprite,
                            float stretch, Type type) {
    MeshBuilder& builder = *_meshBuilder;
    const float global = _visualizer->globalScale;
    const Vector2 size = GetSpriteNextPrevSize(sprite, type, _polygonSkinScale, global);
    const float a = GetSpriteNextPrevPivotDistance(*_visualizer, sprite, type, true, _polygonSkinScale, global).y;
    // Adds one cross-section, the inner vertex before the outer; the triangle indices below rely
    // on that order.
    const auto addPair = [&](float q) {
        const Vector2 n = GetCurrentNormal(cursor, segment), p = cursor.CurrentPosition();
        builder.vertices.push_back(GetEdgeVertex(p - n * a));
        builder.vertices.push_back(GetEdgeVertex(p + n * (size.y - a)));
        builder.uvs.push_back(GetLowerSpriteSliceUVCoord(sprite, q));
        builder.uvs.push_back(GetUpperSpriteSliceUVCoord(sprite, q));
    };
    // Each sprite starts with a pair of its own, as its UVs begin again at 0 where the previous
    // sprite's ended.
    addPair(0);
    const float total = size.x * stretch;
    float rest = total;
    while (rest > 0) {
        float travelled = 0;
        // Zero travel means that the limit was reached; without this test the loop would spin
        // until the iteration budget was gone.
        if (!cursor.MoveByUnits(rest, travelled) || travelled <= 0) break;
        const int k = builder.VertexCount();
        rest -= travelled;
        // The texture follows the distance covered: a bend after 1 of 4 units gets (4 - 3) / 4 =
        // 0.25.
        addPair((total - rest) / total);
        builder.AddTriangle(k - 2, k - 1, k);
        builder.AddTriangle(k, k - 1, k + 1);
    }
}

void Module::DrawCorners() {
    for (const Point& point : _calculationDataCache) DrawCorner(point);
}

void Module::DrawCorner(const Point& point) {
    if (point.cornerEdgeType == Type::Unassigned || !point.cornerSprite) return;
    MeshBuilder& builder = *_meshBuilder;
    const int i = builder.VertexCount();
    // `MapCornerUV` pushes its four UVs in this same order: outer, next, previous, inner.
    for (const Vector2 v : {point.outerIntersectVertex, point.nextVertex, point.prevVertex, point.innerIntersectVertex})
        builder.vertices.push_back(GetEdgeVertex(v));
    // The quad of an inner corner is mirrored, so its triangles are listed the other way round to
    // stay clockwise.
    if (point.isOuterCorner) {
        builder.AddTriangle(i, i + 3, i + 2);
        builder.AddTriangle(i, i + 1, i + 3);
    } else {
        builder.AddTriangle(i, i + 2, i + 3);
        builder.AddTriangle(i, i + 3, i + 1);
    }
    MapCornerUV(point, *point.cornerSprite);
}

void Module::MapCornerUV(const Point& point, const Sprite& sprite) {
    const Rect rect = sprite.GetRect();
    const Vector2 size = TextureSize(sprite);
    const Vector2 TL{rect.XMin() / size.x, rect.YMax() / size.y}, TR{rect.XMax() / size.x, rect.YMax() / size.y};
    const Vector2 BL{rect.XMin() / size.x, rect.YMin() / size.y}, BR{rect.XMax() / size.x, rect.YMin() / size.y};
    _uvMapCache = {TL, TR, BL, BR};
    const bool leftLeaning =
        point.cornerEdgeType == Type::TopLeftCorner || point.cornerEdgeType == Type::BottomRightCorner;
    std::array<Vector2, 4> order;
    if (point.isOuterCorner) {
        // The bottom right corner shares the order of the top left one, which shows its sprite
        // turned by half a circle, with the sprite's top facing outwards as on bottom edges.
        order = leftLeaning ? std::array{TL, TR, BL, BR} : std::array{TR, BR, TL, BL};
    } else {
        order = leftLeaning ? std::array{BR, TR, BL, TL} : std::array{BL, BR, TL, TR};
    }
    for (const Vector2 uv : order) _meshBuilder->uvs.push_back(uv);
}

}  // namespace Korvel
