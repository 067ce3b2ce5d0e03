#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Korvel {

class LineRendererPlus;
class RopePhysics;

/// A drawn line whose pieces are the links of a physical chain.
class Rope final : public Behaviour {
public:
    static void Describe(Fields<Rope>& fields);

    int LinkCount() const { return linkCount; }
    /// At least 1; lays a new rope of that many links along x.
    void SetLinkCount(int count);
    float Thickness() const { return thickness; }
    /// At least 0.
    void SetThickness(float value);

    void Reconstruct(int count);
    void SetPoints(const std::vector<Vector2>& points, float width);

    Ref<LineRendererPlus> line;
    Ref<RopePhysics> physics;
    std::vector<Vector2> pointPositions;
    int linkCount = 2;
    float thickness = 1.0f;
};

}  // namespace Korvel
