#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/render_view.h"

namespace Korvel {

class Camera;
class Light;
class Renderer;

/// The world's cameras, lights and renderers, and the frame that they make.
///
/// The renderers' notices are raised every frame, with or without a window. Draw lists are only built when the host
/// asks for them, so nothing that the game depends on may happen while one is being filled.
class Rendering final : public Object {
public:
    Rendering();

    /// Shows a mesh to every camera until the next frame begins.
    void DrawMesh(MeshDraw draw, int layer = 0);

    /// What the cameras see now. Valid until the next call.
    const RenderFrame& BuildFrame();

    Atmosphere atmosphere;

    /// For what lies in the world but has no `Renderer`; raised for each camera.
    Event<DrawList&, const Camera&> onDrawWorld;
    /// For what lies over the screen.
    Event<DrawList&> onDrawOverlay;

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    struct LooseDraw {
        MeshDraw draw;
        int layer = 0;
    };

    /// A camera that draws this frame.
    struct Viewpoint {
        bool Sees(const Renderer& renderer) const;

        Ref<Camera> camera;
        Frustum frustum;
    };

    void Unlist(Renderer& renderer);
    void BeginFrame();
    /// The cameras with textures by rising priority, and then the main one.
    std::vector<Viewpoint> Viewpoints() const;
    /// Whether any camera that draws this frame sees it, in whichever order.
    bool AnySees(const Renderer& renderer) const;
    void RaiseNotices();
    static void Notify(const Ref<Renderer>& renderer, std::span<const Viewpoint> viewpoints);
    void BuildView(RenderView& view, const Camera& camera);
    void AddDraws(RenderView& view, const Camera& camera);

    // The enabled ones.
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Light>> _lights;
    std::vector<Ref<Renderer>> _renderers;  ///< In the order they were enabled, with gaps until the next frame.

    std::vector<Ref<Renderer>> _watched;  ///< Those that someone wants notices from.
    std::vector<LooseDraw> _looseDraws;
    bool _hasGaps = false;
    RenderFrame _frame;
};

}  // namespace Korvel
