#pragma once

#include <functional>
#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "geometry/planar/polygon.h"

namespace Korvel::Core::Components {

/// What polygon platforms share: rounding outlines, and colliders for them.
class PolygonUtilities {
public:
    /// The points are turned by `rotation` in the x-y plane.
    static Ref<PolygonCollider2D> AddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                                              float thicknessForNoFill);
    static Ref<PolygonCollider2D> AddCollider(SceneObject& target, const Polygon& polygon, float thicknessForNoFill);
    /// Turns an open line of two or more corners into a closed strip `thickness` wide: the left side forward, then
    /// the right side back.
    static void LineToPolygon(const std::vector<Corner>& corners, float thickness, std::vector<Vector2>& output);
    /// Rounds the outline into a closed smooth curve through its corners, with `subdivisionCount` corners a side.
    static std::vector<Corner> Subdivide(const std::vector<Corner>& oldCorners, int subdivisionCount, float cubicness);
    /// The input itself for fewer than two subdivisions.
    static std::vector<Polygon> GetSubdividedPolygon(const std::vector<Polygon>& input, int subdivisionCount,
                                                     float cubicness);

    /// The `T`s under `root` made as many as the polygons: new ones are generated, and too many clear the children.
    template <class T>
    static std::vector<Ref<T>> GetControllersWithSanityCheckTryFix(Transform& root,
                                                                   const std::vector<Polygon>& polygons,
                                                                   const std::function<Ref<T>(Transform&)>& generate) {
        std::vector<Ref<T>> found = root.GetSceneObject().template GetComponentsInChildren<T>();
        if (polygons.size() == found.size()) return found;
        if (polygons.size() < found.size()) {
            for (const Ref<Transform>& child : root.Children()) DestroyImmediately(&child->GetSceneObject());
            found.clear();
        }
        while (found.size() < polygons.size()) found.push_back(generate(root));
        return found;
    }

    template <class T>
    static void SetCount(std::vector<T>& list, int newCount) {
        list.resize(static_cast<std::size_t>(std::max(newCount, 0)));
    }

private:
    static Ref<PolygonCollider2D> InternalAddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                                                      bool hasRotation, float thicknessForNoFill);
};

}  // namespace Korvel::Core::Components
