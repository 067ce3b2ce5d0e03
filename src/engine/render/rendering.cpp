/*
 * Builds the pictures of a frame from the listed renderers, lights and cameras, and tells
 * listeners which renderers are seen. The input phase drops the last frame's loose draws and
 * closes gaps in the renderer list, the visibility phase raises the notices, and `BuildFrame`
 * fills one view for each viewpoint. Unlisting leaves a null in the list until the next input
 * phase, so code that walks the list has to expect nulls.
 */
#include "engine/render/rendering.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

void SetSun(RenderView& view, std::span<const Ref<Light>> lights) {
    const Light* brightest = nullptr;
    for (const Ref<Light>& light : lights) {
        if (light->type != LightType::Directional) continue;
        if (!brightest || light->intensity > brightest->intensity) brightest = light.Get();
    }
    view.sun = brightest ? brightest->AsSun() : Sun();
    // This scales the view's own copy of the atmosphere. Views are kept from frame to frame, so
    // without a fresh copy before each call the factor would build up.
    if (brightest) view.atmosphere.ambientBelow *= brightest->bounceIntensity;
}

void SetLamps(RenderView& view, std::span<const Ref<Light>> lights) {
    std::vector<std::pair<LightImportance, Lamp>> candidates;
    for (const Ref<Light>& light : lights) {
        if (light->type == LightType::Directional || light->range <= 0.0f) continue;
        const Lamp lamp = light->AsLamp();
        if (view.frustum.Touches({lamp.position, Vector3::One() * lamp.range})) {
            candidates.emplace_back(light->importance, lamp);
        }
    }
    // False sorts before true, so important lamps come first, unimportant ones last, and nearer
    // ones first within each group. With an important lamp 30 units away and four ordinary ones at
    // 5, 10, 15 and 20, the limit of four drops the one at 20.
    std::ranges::stable_sort(candidates, {}, [&](const auto& candidate) {
        const auto& [importance, lamp] = candidate;
        return std::tuple(importance != LightImportance::Important, importance == LightImportance::NotImportant,
                          Vector3::Distance(lamp.position, view.eye));
    });
    view.lamps.clear();
    for (const auto& candidate : candidates | std::views::take(RenderView::MaxLamps)) {
        view.lamps.push_back(candidate.second);
    }
}

}  // namespace

Rendering::Rendering() {
    World::On(FramePhase::Input, Bind(this, &Rendering::BeginFrame));
    World::On(FramePhase::Visibility, Bind(this, &Rendering::RaiseNotices));
}

void Rendering::DrawMesh(MeshDraw draw, int layer) {
    _looseDraws.push_back({std::move(draw), layer});
}

const RenderFrame& Rendering::BuildFrame() {
    const std::vector<Viewpoint> viewpoints = Viewpoints();
    _frame.views.resize(viewpoints.size());
    for (std::size_t i = 0; i < viewpoints.size(); ++i) BuildView(_frame.views[i], *viewpoints[i].camera);

    _frame.overlay.Clear();
    Guarded("Drawing the overlay", [&] { onDrawOverlay(_frame.overlay); });
    return _frame;
}

bool Rendering::Viewpoint::Sees(const Renderer& renderer) const {
    return camera && camera->ShowsLayer(renderer.GetSceneObject().Layer()) && frustum.Touches(renderer.WorldBounds());
}

void Rendering::Unlist(Renderer& renderer) {
    // Erasing the entry would shift the later ones and make their indices wrong. Unlisting the
    // middle one of three leaves the third at index 2, until `BeginFrame` closes the gap and
    // renumbers it to 1.
    _renderers[std::exchange(renderer._listIndex, -1)] = nullptr;
    _hasGaps = true;
}

void Rendering::BeginFrame() {
    _looseDraws.clear();
    if (!std::exchange(_hasGaps, false)) return;
    std::erase_if(_renderers, std::logical_not());
    for (int index = 0; const Ref<Renderer>& renderer : _renderers) renderer->_listIndex = index++;
}

std::vector<Rendering::Viewpoint> Rendering::Viewpoints() const {
    std::vector<Viewpoint> viewpoints;
    for (const Ref<Camera>& camera : _cameras) {
        if (camera->targetTexture) viewpoints.push_back({camera, camera->GetFrustum()});
    }
    std::ranges::stable_sort(viewpoints, {}, [](const Viewpoint& viewpoint) { return viewpoint.camera->priority; });
    // The main camera goes in after the sort, so its view comes last whatever its priority.
    if (const Ref<Camera> main = Camera::Main()) viewpoints.push_back({main, main->GetFrustum()});
    return viewpoints;
}

// Asks the same cameras as `Viewpoints`, without building a list. The two have to agree, or
// `IsVisible` and the visibility event would differ.
bool Rendering::AnySees(const Renderer& renderer) const {
    const auto sees = [&](const Ref<Camera>& camera) { return Viewpoint{camera, camera->GetFrustum()}.Sees(renderer); };
    const Ref<Camera> main = Camera::Main();
    return (main && sees(main)) ||
           std::ranges::any_of(_cameras, [&](const Ref<Camera>& each) { return each->targetTexture && sees(each); });
}

void Rendering::RaiseNotices() {
    std::erase_if(_watched, std::logical_not());
    if (_watched.empty()) return;
    const std::vector<Viewpoint> viewpoints = Viewpoints();
    // A handler may start to watch another renderer and so grow this list. The loop therefore goes
    // by index and checks the size each time, and the lambda holds a copy of the reference, not
    // one into the vector.
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        Guarded("A renderer's notice", [&, renderer = _watched[i]] { Notify(renderer, viewpoints); });
    }
}

void Rendering::Notify(const Ref<Renderer>& renderer, std::span<const Viewpoint> viewpoints) {
    // Any handler may disable or destroy the renderer, so each camera looks afresh.
    const auto sees = [&](const Viewpoint& from) {
        return renderer && renderer->_listIndex >= 0 && from.Sees(*renderer);
    };
    if (renderer) renderer->ReportVisibility(std::ranges::any_of(viewpoints, sees));
    // The visibility handlers have just run, so the renderer is tested for null again. Without
    // handlers for the second event, the cameras needn't be asked once more.
    if (!renderer || !renderer->_notices->beforeRender.HasHandlers()) return;
    for (const Viewpoint& viewpoint : viewpoints) {
        if (sees(viewpoint)) renderer->_notices->beforeRender(*viewpoint.camera);
    }
}

// The order matters: the lamps need the frustum and the eye, the sun changes the atmosphere just
// copied, the shadows are fitted to the sun and the atmosphere, and the draws ask those shadows
// which casters count.
void Rendering::BuildView(RenderView& view, const Camera& camera) {
    view.worldToClip = camera.WorldToClip();
    view.frustum = Frustum(view.worldToClip);
    view.eye = camera.GetTransform().Position();
    view.forward = camera.GetTransform().Forward();
    view.sortAlongForward = camera.SortsAlongForward();
    view.target = camera.targetTexture;
    view.background = camera.background;
    view.atmosphere = atmosphere;
    SetSun(view, _lights);
    SetLamps(view, _lights);
    view.FitShadows();
    AddDraws(view, camera);
}

void Rendering::AddDraws(RenderView& view, const Camera& camera) {
    view.draws.Clear();
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* renderer = _renderers[i].Get();
        if (!renderer || !camera.ShowsLayer(renderer->GetSceneObject().Layer())) continue;
        renderer->Guard([&] {
            const Bounds bounds = renderer->WorldBounds();
            // A caster outside the picture is still drawn if its shadow may fall into it. When the
            // view has no shadows, `MayShowShadowOf` is false and the frustum alone decides.
            if (view.frustum.Touches(bounds) || (renderer->castShadows && view.MayShowShadowOf(bounds))) {
                renderer->Draw(view.draws, camera);
            }
        });
    }
    // Loose draws are filtered by layer alone, not by their bounds.
    for (const auto& [draw, layer] : _looseDraws) {
        if (camera.ShowsLayer(layer)) view.draws.AddMesh(draw);
    }
    Guarded("Drawing the world", [&] { onDrawWorld(view.draws, camera); });
}

}  // namespace Korvel
