#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Renderer;
class Texture;
}  // namespace Korvel

namespace Korvel::Test {

/// Paints, in grey, how one of four weighting algorithms blends the values of some points over a picture: for judging
/// by eye how a group of cameras would be mixed.
class CameraGroupAlgorithmTest final : public Behaviour {
public:
    static void Describe(Fields<CameraGroupAlgorithmTest>& fields);

    /// The index of the point nearest to `pos` that is not selected yet, the first of equals; -1 when none is left.
    int Nearest(Vector2 pos) const;
    /// Selects the `count` nearest points, nearest first; fewer when there are fewer.
    void UpdateSelectedIndexes(Vector2 pos, int count);
    /// The blended value at a pixel, by the algorithm of `algorithmIndex`.
    float Sample(int x, int y);

    const std::vector<int>& SelectedIndexes() const { return _selectedIndexes; }
    const std::shared_ptr<Texture>& Picture() const { return _texture; }

    Ref<Renderer> renderer;       ///< Shows the picture.
    std::vector<Vector3> points;  ///< x and y in pixels of the picture; z the point's value.
    Vector2Int simulationSize{512, 512};
    int nearestPointCount = 1;  ///< How many points the first algorithm blends.
    bool update = false;        ///< Set it to paint the picture once.
    int algorithmIndex = 0;     ///< 0 to 3; any other paints as 0.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float InverseDistance(Vector2 pixel);
    float AlongNearestTwo(Vector2 pixel);
    float Chained(Vector2 pixel);
    float AlongLinesFromNearest(Vector2 pixel);

    std::shared_ptr<Texture> _texture;
    std::vector<Color> _colors;
    std::vector<int> _selectedIndexes;
};

}  // namespace Korvel::Test
