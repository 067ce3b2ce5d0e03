#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

class Camera;

/// What a renderer tells its listeners, made when the first one listens. At namespace scope: nested, some compilers
/// can't default-construct it inside an optional.
struct RendererNotices {
    Event<bool> visibilityChanged;
    Event<Camera&> beforeRender;
    bool wasVisible = false;
};

/// Base of the components that show something. A subclass that overrides `OnDisable` calls this one too, and
/// likewise `OnEnable` unless it lists itself.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// A box in the world round all that it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Adds it to the picture of a camera that may see it or its shadow.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

    /// Absent for a slot that it doesn't have.
    Ref<Material> GetMaterial(int slot = 0) const;
    /// Adds slots as needed.
    void SetMaterial(Ref<Material> material, int slot = 0);
    /// What this renderer alone shows in place of the values of the material in `slot`.
    Appearance& GetAppearance(int slot = 0);

    /// Whether it is enabled and its bounds are in some camera's view now.
    bool IsVisible() const;
    /// Raised late in a frame in which `IsVisible` changed, and at once when a visible renderer is disabled.
    Event<bool>& VisibilityChanged() { return Watch().visibilityChanged; }
    /// Raised late in every frame, for each camera that sees it.
    Event<Camera&>& BeforeRender() { return Watch().beforeRender; }

    std::vector<Ref<Material>> materials;  ///< One for each sub-mesh.
    Color color;                           ///< Multiplies every material's colour.
    Color flash = Color::Clear();          ///< Covers a mesh, as far as its alpha says.
    int sortingOrder = 0;                  ///< See `SortKey`.
    bool castShadows = true;               ///< Only opaque meshes do.
    bool receiveShadows = true;            ///< Only lit ones do.

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Cameras look only at listed renderers. One that often has nothing to show may list itself only while it does.
    void SetListed(bool listed);

    /// Reads the fields of a subclass, and `"material"` as short for a list of one.
    template <class T>
    static void ReadText(T& renderer, const TextNode& text) {
        renderer.ReadWithMaterial(TypeOf<T>(), &renderer, text);
    }

    /// Adds each sub-mesh with the material of its slot, or the last one when there are too few.
    void DrawSubMeshes(DrawList& list, Mesh& mesh, const Matrix4x4& localToWorld) const;
    Appearance AppearanceOf(int slot) const;

private:
    friend class Rendering;

    using Notices = RendererNotices;

    void ReadWithMaterial(const TypeInfo& type, void* record, const TextNode& text);
    Notices& Watch();
    void ReportVisibility(bool visible);

    std::vector<Appearance> _appearances;
    std::optional<Notices> _notices;
    int _listIndex = -1;  ///< Among the enabled renderers.
};

}  // namespace Korvel
