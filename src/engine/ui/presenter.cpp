/*
 * Fits the canvases to the screen and runs the waiting layouts in the layout phase, and paints
 * when the renderer asks for the world or the overlay. A canvas is painted as a tree, parents
 * before children, with one painter that carries matrix, tint and clips downward. Texts outside a
 * canvas are painted on their own, in the world.
 */
#include "engine/ui/presenter.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/text/text.h"

namespace Korvel::UI {
namespace {

void PaintGraphic(Graphic& graphic, Painter& painter) {
    // Keeps this graphic's fade from reaching its siblings and the children painted after it.
    const Painter::Scope scope(painter);
    painter.Fade(graphic.color.a);
    if (!painter.IsTransparent()) graphic.Guard([&] { graphic.Paint(painter); });
}

void PaintTree(const Transform& transform, Painter& painter) {
    const SceneObject& object = transform.GetSceneObject();
    // Effects get no scope here, so they hold for the object's graphics and everything below. The
    // scope that the caller opened for this child ends them.
    ForEachEnabled<IPaintEffect>(object, [&](IPaintEffect& effect) { effect.Affect(painter); });
    // Tints and fades multiply, so nothing further down could become visible again.
    if (painter.IsTransparent()) return;
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { PaintGraphic(graphic, painter); });

    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform& child = transform.GetChild(i);
        if (!IsShown(child.GetSceneObject())) continue;
        const Painter::Scope scope(painter);
        painter.Transform(LocalMatrix(child));
        PaintTree(child, painter);
    }
}

/// A painter for something flat in the scene; none if the camera can't see `area` of it or anything near.
std::optional<Painter> WorldPainter(DrawList& list, const Camera& camera, const Frustum& frustum,
                                    const Transform& transform, const Rect& area, int order, bool depthTest) {
    const float reach = area.Size().Magnitude();
    // The diagonal serves for both directions, so the tested bounds are no smaller than the area,
    // however it is proportioned.
    const Bounds near{Vector3(area.Center()), {reach, reach, 0}};
    if (!camera.ShowsLayer(transform.GetSceneObject().Layer())) return std::nullopt;
    if (!frustum.Touches(near.Transformed(transform.LocalToWorld()))) return std::nullopt;

    // An origin beside or behind the camera would otherwise give a pixel size of zero or less.
    const float depth = std::max(camera.WorldToViewportPoint(transform.Position()).z, camera.nearPlane);
    // The height seen at that depth over the height in pixels: a half height of 5 on 1000 pixels
    // makes 0.01. It is measured at the origin and used for the whole tree.
    const float pixelSize = 2 * camera.HalfSizeAt(depth).y / camera.PixelSize().y;
    std::optional<Painter> painter(std::in_place, list, SortKey{order, transform.Position()}, pixelSize, depthTest);
    painter->Transform(transform.LocalToWorld());
    return painter;
}

}  // namespace

bool IsShown(const SceneObject& object) {
    if (!object.IsActiveSelf()) return false;
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return !canvas || canvas->Enabled();
}

Presenter::Presenter() {
    // Creating the presenter is what hooks up the layout pass, which is why `LayoutController`
    // asks the world for it.
    World::On(FramePhase::Layout, Bind(this, &Presenter::FitAndLayOut));
    Rendering& rendering = World::Get<Rendering>();
    rendering.onDrawWorld += Bind(this, &Presenter::DrawWorld);
    rendering.onDrawOverlay += Bind(this, &Presenter::DrawOverlay);
}

void Presenter::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void Presenter::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref(canvas));
}

void Presenter::Add(Text& text) {
    _texts.emplace_back(text);
}

void Presenter::Remove(Text& text) {
    std::erase(_texts, Ref(text));
}

std::vector<Ref<Canvas>> Presenter::RootCanvases() const {
    std::vector<Ref<Canvas>> roots;
    std::ranges::copy_if(_canvases, std::back_inserter(roots), [](const Ref<Canvas>& each) { return each->IsRoot(); });
    std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& each) {
        // False sorts before true, so a world canvas of order 5 still comes before a screen canvas
        // of order 0. The stable sort leaves equal ones in the order they were enabled.
        return std::pair(each->mode != Canvas::Mode::World, each->sortingOrder);
    });
    return roots;
}

void Presenter::FitAndLayOut() {
    // Fitting comes before the flush, so that layouts work from the fitted sizes in the same pass.
    for (std::size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->FitToScreen();
    Layout::Flush();
}

void Presenter::DrawWorld(DrawList& list, const Camera& camera) const {
    const Frustum frustum = camera.GetFrustum();
    for (const Ref<Canvas>& canvas : RootCanvases()) {
        // The world canvases come first in the list, so the rest are for the overlay.
        if (canvas->mode != Canvas::Mode::World) break;
        auto painter = WorldPainter(list, camera, frustum, canvas->GetTransform(), canvas->GetRectTransform().GetRect(),
                                    canvas->sortingOrder, canvas->depthTest);
        if (painter) PaintTree(canvas->GetTransform(), *painter);
    }
    for (const Ref<Text>& text : _texts) {
        auto painter =
            WorldPainter(list, camera, frustum, text->GetTransform(), text->ShownArea(), text->sortingOrder, true);
        // A text below a canvas is a graphic of that canvas's tree, and would be painted twice.
        if (painter && !Canvas::Above(*text)) PaintGraphic(*text, *painter);
    }
}

void Presenter::DrawOverlay(DrawList& list) const {
    for (const Ref<Canvas>& canvas : RootCanvases()) {
        if (canvas->mode == Canvas::Mode::World) continue;
        // The list's space is the screen here, so a pixel is 1. A new painter for each canvas
        // starts without the last one's matrix or clips.
        Painter painter(list, {.order = canvas->sortingOrder}, 1);
        painter.Transform(canvas->CanvasToScreen());
        PaintTree(canvas->GetTransform(), painter);
    }
}

}  // namespace Korvel::UI
