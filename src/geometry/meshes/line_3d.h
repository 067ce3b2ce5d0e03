#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "geometry/paths/axis.h"
#include "geometry/paths/bezier_path_3d.h"

namespace Korvel {

class Mesh;
class MeshRenderer;

/// Lays copies of a mesh end to end along a path, bent to follow it, and shows them with its object's mesh renderer.
///
/// It rebuilds on change only: a setter enables it, and the next frame builds once and disables it again. Lengths along
/// the path are `BezierPath3D`'s estimates, so on a straight a copy comes out two thirds as long as the mesh is.
class Line3D final : public Behaviour {
public:
    enum class Mode {
        Tile,     ///< The last copy keeps only the triangles that lie wholly before the path's end.
        Stretch,  ///< A whole number of copies, sized to end exactly there.
    };
    /// The axis of the mesh that lies along the path. `Y` and `Z` point back towards its start.
    enum class Direction { X, Y, Z };

    static void Describe(Fields<Line3D>& fields);

    /// Mesh x runs along the path, y along its normal and z along the axis's `right`.
    static Vector3 LocalToWorld(const Axis& axis, Vector3 local);

    /// Finds the mesh renderer, or adds one.
    void EnsureInitialization();
    MeshRenderer& GetRenderer();

    /// The mesh that is copied.
    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(const Ref<Mesh>& mesh) { Change(_mesh, mesh); }
    /// Along, above and across the path; at least 0.01 each.
    Vector3 MeshScale() const { return _meshScale; }
    void SetMeshScale(Vector3 scale);
    Mode TileMode() const { return _mode; }
    void SetTileMode(Mode mode) { Change(_mode, mode); }
    Direction TileDirection() const { return _direction; }
    void SetTileDirection(Direction direction) { Change(_direction, direction); }

    /// Schedules nothing: the build waits for `ReconstructImmediate` or a setter.
    void SetDirty() { _isDirty = true; }
    /// Builds now if it is dirty.
    void ReconstructImmediate();
    /// Builds now, also into the object's mesh collider if it has one.
    void Reconstruct();
    /// Makes the path level at both ends.
    void AlignEndPoints();

    std::shared_ptr<BezierPath3D> path;  ///< Local to the object.
    bool reconstructOnAwake = true;

protected:
    void OnCreate() override;
    void OnFrame() override { ReconstructImmediate(); }

private:
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        SetDirty();
        SetEnabled(true);
    }
    void LimitScale();

    Ref<MeshRenderer> _mr;
    Ref<Mesh> _mesh;
    Vector3 _meshScale = Vector3::One();
    Mode _mode = Mode::Tile;
    Direction _direction = Direction::X;
    bool _isDirty = true;
    std::shared_ptr<Mesh> _builtMesh;
};

}  // namespace Korvel
