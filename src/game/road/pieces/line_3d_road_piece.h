#pragma once

#include "engine/scene/component.h"
#include "game/road/pieces/road_piece.h"
#include "geometry/paths/bezier_path_3d.h"

namespace Korvel {
class Line3D;
}

namespace Korvel::Runner {

/// A piece whose curve is the path of a `Line3D` below it, which also bends its mesh.
class Line3DRoadPiece final : public Component, public IRoadPiece {
public:
    /// Writes the path of a straight, a bend or a slope from three numbers.
    struct SimpleSetup {
        static constexpr float c_cubicness = 0.3f;

        static void Describe(Fields<SimpleSetup>& fields);

        void Apply(Line3D& line) const;

        bool enabled = false;  ///< The piece applies it before first use.
        float length = 0;
        float deltaHeight = 0;
        float turnDegree = 0;  ///< Positive turns right.
    };

    static void Describe(Fields<Line3DRoadPiece>& fields);

    void EnsureInit();
    /// Makes the line level at both ends, so that it meets its neighbours without a kink.
    void AlignEndPoints();
    void OnChildDisabled();

    int EndPointCount() const override { return 2; }
    Pose GetLocalEndPoint(int index) override;
    void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) override;
    /// Doesn't trim `endOffset`.
    Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) override;

    Ref<Line3D> line;
    float endOffset = 0;  ///< Progress trimmed off both ends, so that neighbours overlap.
    bool alignEndPoints = false;
    SimpleSetup simpleSetup;

protected:
    void OnCreate() override { EnsureInit(); }

private:
    const BezierPath3D& Path() const;
    void CalculateLineToLocalMatrix();
    void RebuildLine();
    Pose BezierPose(int index, float progress, bool reversed);
    Pose LineToLocal(const Pose& pose) const;

    BezierPath3D::NormalModule _normalCaluclator;
    Matrix4x4 _lineToLocal;
    bool _initialized = false;
};

}  // namespace Korvel::Runner
