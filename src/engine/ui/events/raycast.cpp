/*
 * Finds what a pixel touches by walking the root canvases and their trees in the reverse of the
 * order in which they are drawn. Each object is then tested by its own graphics and by the filters
 * at or above it.
 */
#include "engine/ui/events/raycast.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/presenter.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {
namespace {

bool IsHit(const SceneObject& object, Vector2 pixel) {
    bool covered = false;
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        covered = covered || (graphic.raycastTarget && graphic.GetRectTransform().CoversPixel(pixel));
    });
    // The test passes for a filter that refuses, so a single refusal at any level above overrules
    // the graphics' cover.
    const auto refuses = [&](IRaycastFilter& filter) { return !filter.IsRaycastLocationValid(pixel); };
    return covered && !FindEnabledAbove<IRaycastFilter>(object, refuses);
}

void CollectHits(SceneObject& object, Vector2 pixel, std::vector<Ref<SceneObject>>& hits) {
    const Ref<Raycaster> raycaster = object.GetComponent<Raycaster>();
    // A disabled raycaster shuts off its whole subtree, while a nested canvas with no raycaster is
    // still searched.
    if (!IsShown(object) || (raycaster && !raycaster->Enabled())) return;

    const Transform& transform = object.GetTransform();
    // Later siblings are drawn over earlier ones and children over their parent, so the last child
    // goes first and the object itself comes last.
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
        CollectHits(transform.GetChild(i).GetSceneObject(), pixel, hits);
    if (IsHit(object, pixel)) hits.emplace_back(object);
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastAll(Vector2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    const std::vector<Ref<Canvas>> canvases = World::Get<Presenter>().RootCanvases();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
        // A root canvas needs a raycaster to be searched at all.
        if (canvas->GetComponent<Raycaster>()) CollectHits(canvas->GetSceneObject(), pixel, hits);
    }
    return hits;
}

}  // namespace Korvel::UI
