#include "engine/ui/layout/layout.h"

#include "engine/core/world.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/presenter.h"

namespace Korvel::UI {
namespace {

/// Sizes travel up or down one level in each round; rules that contradict each other are given up on after this many.
constexpr int MaxRounds = 16;

void RunControllers(const SceneObject& object) {
    for (const auto pass : {&LayoutController::SetLayoutHorizontal, &LayoutController::SetLayoutVertical}) {
        ForEachEnabled<LayoutController>(object, [&](LayoutController& each) { each.Guard([&] { (each.*pass)(); }); });
    }
}

}  // namespace

void LayoutController::OnCreate() {
    GetRectTransform();
    World::Get<Presenter>();  // It runs the pass.
}

void LayoutController::SetDirty() {
    Layout::MarkForRebuild(GetRectTransform());
}

void Layout::MarkForRebuild(RectTransform& rect) {
    Enqueue(rect);
    if (const Ref<RectTransform> parent = rect.ParentRect()) Enqueue(*parent);
}

void Layout::Enqueue(RectTransform& rect) {
    if (!rect.GetSceneObject().IsActiveInHierarchy() || !rect.GetComponent<LayoutController>()) return;
    std::vector<Ref<RectTransform>>& dirty = World::Get<Layout>()._dirty;
    if (std::ranges::find(dirty, Ref(rect)) == dirty.end()) dirty.emplace_back(rect);
}

void Layout::Flush() {
    std::vector<Ref<RectTransform>>& dirty = World::Get<Layout>()._dirty;
    for (int round = 0; round < MaxRounds && !dirty.empty(); ++round) {
        for (const Ref<RectTransform>& rect : std::exchange(dirty, {})) {
            if (rect) RunControllers(rect->GetSceneObject());
        }
    }
    dirty.clear();
}

float Layout::PreferredSize(RectTransform& rect, int axis) {
    float size = 0;
    ForEachEnabled<ILayoutContent>(
        rect.GetSceneObject(), [&](ILayoutContent& content) { size = std::max(size, content.PreferredSize(axis)); });
    return size;
}

}  // namespace Korvel::UI
