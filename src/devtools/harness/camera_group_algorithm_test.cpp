#include "devtools/harness/camera_group_algorithm_test.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "geometry/planar/geometry_utils.h"

namespace Korvel::Test {
namespace {

Vector2 PositionOf(Vector3 point) {
    return {point.x, point.y};
}

/// Σ(vk / dk) / Σ(1 / dk), or the value of a point that lies at distance 0.
class InverseDistanceSum {
public:
    void Add(float value, float distance) {
        if (distance == 0) {
            _exact = _exact.value_or(value);
            return;
        }
        _weighted += value / distance;
        _weights += 1 / distance;
    }
    float Result() const {
        if (_exact) return *_exact;
        return _weights == 0 ? 0 : _weighted / _weights;
    }

private:
    std::optional<float> _exact;
    float _weighted = 0;
    float _weights = 0;
};

}  // namespace

void CameraGroupAlgorithmTest::Describe(Fields<CameraGroupAlgorithmTest>& fields) {
    fields.Add("renderer", &CameraGroupAlgorithmTest::renderer)
        .Add("points", &CameraGroupAlgorithmTest::points)
        .Add("simulationSize", &CameraGroupAlgorithmTest::simulationSize)
        .Add("nearestPointCount", &CameraGroupAlgorithmTest::nearestPointCount)
        .Add("update", &CameraGroupAlgorithmTest::update)
        .Add("algorithmIndex", &CameraGroupAlgorithmTest::algorithmIndex);
}

void CameraGroupAlgorithmTest::OnCreate() {
    _texture = std::make_shared<Texture>(simulationSize.x, simulationSize.y);
    _texture->filter = TextureFilter::Linear;
    if (renderer) renderer->GetAppearance().texture = Ref(_texture.get());
    _colors.resize(static_cast<std::size_t>(simulationSize.x) * simulationSize.y);
}

void CameraGroupAlgorithmTest::OnFrame() {
    if (!std::exchange(update, false)) return;
    const int width = simulationSize.x;
    for (int i = 0; i < std::ssize(_colors); ++i) {
        const float s = Sample(i % width, i / width);
        _colors[i] = Color(s, s, s, 1);
    }
    _texture->SetPixels(_colors);
}

int CameraGroupAlgorithmTest::Nearest(Vector2 pos) const {
    int nearest = -1;
    float nearestSquare = Math::Infinity;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (std::ranges::find(_selectedIndexes, i) != _selectedIndexes.end()) continue;
        if (const float square = (PositionOf(points[i]) - pos).SqrMagnitude(); square < nearestSquare) {
            nearest = i;
            nearestSquare = square;
        }
    }
    return nearest;
}

void CameraGroupAlgorithmTest::UpdateSelectedIndexes(Vector2 pos, int count) {
    _selectedIndexes.clear();
    for (int i = 0; i < count; ++i) {
        const int next = Nearest(pos);
        if (next < 0) break;
        _selectedIndexes.push_back(next);
    }
}

float CameraGroupAlgorithmTest::Sample(int x, int y) {
    const Vector2 pixel{static_cast<float>(x), static_cast<float>(y)};
    switch (algorithmIndex) {
        case 1: return AlongNearestTwo(pixel);
        case 2: return Chained(pixel);
        case 3: return AlongLinesFromNearest(pixel);
        default: return InverseDistance(pixel);
    }
}

float CameraGroupAlgorithmTest::InverseDistance(Vector2 pixel) {
    UpdateSelectedIndexes(pixel, nearestPointCount);
    InverseDistanceSum sum;
    for (const int index : _selectedIndexes) sum.Add(points[index].z, (PositionOf(points[index]) - pixel).Magnitude());
    return sum.Result();
}

float CameraGroupAlgorithmTest::AlongNearestTwo(Vector2 pixel) {
    UpdateSelectedIndexes(pixel, 2);
    if (_selectedIndexes.size() < 2) return _selectedIndexes.empty() ? 0 : points[_selectedIndexes[0]].z;
    const Vector3 a = points[_selectedIndexes[0]], b = points[_selectedIndexes[1]];
    return a.z + (b.z - a.z) * GeometryUtils::PointToLineProjection(PositionOf(a), PositionOf(b), pixel);
}

float CameraGroupAlgorithmTest::Chained(Vector2 pixel) {
    UpdateSelectedIndexes(pixel, static_cast<int>(points.size()));
    if (_selectedIndexes.empty()) return 0;
    float result = points[_selectedIndexes[0]].z;
    Vector2 at = PositionOf(points[_selectedIndexes[0]]);
    for (std::size_t i = 1; i < _selectedIndexes.size(); ++i) {
        const Vector3 next = points[_selectedIndexes[i]];
        const float along = GeometryUtils::PointToLineProjection(at, PositionOf(next), pixel);
        result += (next.z - result) * along;
        at += (PositionOf(next) - at) * along;
    }
    return result;
}

float CameraGroupAlgorithmTest::AlongLinesFromNearest(Vector2 pixel) {
    UpdateSelectedIndexes(pixel, 1);
    if (_selectedIndexes.empty()) return 0;
    const int nearest = _selectedIndexes[0];
    const Vector3 a = points[nearest];
    if (points.size() == 1) return a.z;
    InverseDistanceSum sum;
    for (int j = 0; j < std::ssize(points); ++j) {
        if (j == nearest) continue;
        float along = 0;
        const float squareDistance =
            GeometryUtils::LineToPointDistanceSqr(PositionOf(a), PositionOf(points[j]), pixel, along);
        sum.Add(a.z + (points[j].z - a.z) * along, std::sqrt(squareDistance));
    }
    return sum.Result();
}

}  // namespace Korvel::Test
