#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/presenter.h"

namespace Korvel::UI {
namespace {

/// Sizes travel up or down one level in each round; rules that contradict each other are given up on after this many.
constexpr int MaxRounds = 16;

}  // namespace

RectTransform& LayoutController::GetRectTransform() {
    if (!_rect) _rect = RectTransform::Of(*this);
    return *_rect;
}

void LayoutController::OnCreate() {
    GetRectTransform()._controllers.emplace_back(*this);
    World::Get<Presenter>();  // It runs the pass.
}

void LayoutController::OnDestroy() {
    if (_rect) std::erase(_rect->_controllers, Ref<LayoutController>(*this));
}

void LayoutController::SetDirty() {
    Layout::MarkForRebuild(GetRectTransform());
}

void Layout::MarkForRebuild(RectTransform& rect) {
    Enqueue(rect);
    if (const Ref<RectTransform> parent = rect.ParentRect()) Enqueue(*parent);
}

void Layout::Enqueue(RectTransform& rect) {
    if (!rect.GetSceneObject().IsActiveInHierarchy() || !HasControllers(rect)) return;
    std::vector<Ref<RectTransform>>& dirty = World::Get<Layout>()._dirty;
    if (std::ranges::find(dirty, Ref(rect)) == dirty.end()) dirty.emplace_back(rect);
}

void Layout::Flush() {
    Layout& layout = World::Get<Layout>();
    // The storage of the last pass is reused; a pass inside this one, from a controller, makes its own.
    std::vector<Ref<RectTransform>> running = std::move(layout._spare);
    for (int round = 0; round < MaxRounds && !layout._dirty.empty(); ++round) {
        running.swap(layout._dirty);
        for (const Ref<RectTransform>& rect : running) {
            if (rect) RunControllers(*rect);
        }
        running.clear();
    }
    layout._dirty.clear();
    layout._spare = std::move(running);
}

bool Layout::HasControllers(const RectTransform& rect) {
    return std::ranges::any_of(rect._controllers, [](const Ref<LayoutController>& each) { return bool(each); });
}

void Layout::RunControllers(RectTransform& rect) {
    for (const auto pass : {&LayoutController::SetLayoutHorizontal, &LayoutController::SetLayoutVertical}) {
        // By index: a controller may add another.
        for (std::size_t i = 0; i < rect._controllers.size(); ++i) {
            const Ref<LayoutController> each = rect._controllers[i];
            if (each && each->Enabled()) each->Guard([&] { (*each.*pass)(); });
        }
    }
}

float Layout::PreferredSize(RectTransform& rect, int axis) {
    float size = 0;
    ForEachEnabled<ILayoutContent>(
        rect.GetSceneObject(), [&](ILayoutContent& content) { size = std::max(size, content.PreferredSize(axis)); });
    return size;
}

}  // namespace Korvel::UI
