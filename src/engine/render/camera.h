#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/frustum.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

class RenderTexture;

/// How see-through things are put in order from far to near.
enum class TransparencySortMode {
    Default,       ///< As suits the projection.
    Perspective,   ///< By distance from the camera.
    Orthographic,  ///< By depth along its forward axis.
};

/// Looks along its object's +z, and draws to the whole screen or to a texture.
///
/// Screen points are pixels from the bottom left corner, and viewport points run from (0, 0) there to (1, 1). The z of
/// both is the depth in front of the camera, in world units.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera that draws to the screen: the one of highest `priority`, and the earliest of those. May be
    /// absent.
    static Ref<Camera> Main();

    Vector2 PixelSize() const;
    float Aspect() const;
    /// `fieldOfView` as it shows, after `designAspect` and `wideZoom` have had their say.
    float ShownFieldOfView() const;
    /// Half the width and height of what it shows at a depth.
    Vector2 HalfSizeAt(float depth) const;
    /// Where the middle of what it shows lies at a depth, off its axis: above or below it once a wide picture has come
    /// nearer about an anchor off the middle.
    Vector2 CenterAt(float depth) const;

    Matrix4x4 WorldToCamera() const;
    Matrix4x4 Projection() const;
    Matrix4x4 WorldToClip() const { return Projection() * WorldToCamera(); }
    Frustum GetFrustum() const;
    bool ShowsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }
    bool SortsAlongForward() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / PixelSize()); }

    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the height that it shows.
    float nearPlane = 0.3f;
    float farPlane = 300.0f;
    /// The width over the height that the shot was framed for. A narrower picture shows more above and below instead
    /// of less at the sides, and a wider one shows more at the sides. At 0 the height always holds.
    float designAspect = 0.0f;
    /// How far a picture wider than tall trades what it shows above and below for what it shows at the sides: it comes
    /// (width / height) ^ `wideZoom` times nearer. At 0 it keeps its height, at 1 the width of a square picture.
    float wideZoom = 0.0f;
    /// The height in the picture, from 0 at the bottom to 1 at the top, that keeps its place as a wide picture comes
    /// nearer: high, it keeps the horizon of a camera that looks down in view and gives up the ground at its feet.
    float wideAnchor = 0.5f;

    int cullingMask = -1;             ///< One bit for each layer that it shows.
    std::optional<Color> background;  ///< In place of the sky; may be see-through in a texture.
    Ref<RenderTexture> targetTexture;
    int priority = 0;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What mapping points works from: the view, the parts of the lens that take a tangent or a power, and the
    /// frustum. Points are mapped and renderers tested many times a frame, so they are kept until the transform or the
    /// fields and picture size they come from change.
    struct Kept {
        struct Sources {
            std::uint32_t transform = 0;  ///< Its version.
            Vector2 pixelSize;
            float fieldOfView = 0;
            float designAspect = 0;
            float wideZoom = 0;
            float nearPlane = 0;
            float farPlane = 0;
            bool orthographic = false;
            float orthographicSize = 0;
            float wideAnchor = 0;
            bool operator==(const Sources&) const = default;
        };
        Sources sources;
        Matrix4x4 worldToCamera;
        float aspect = 1;
        float tanHalfFieldOfView = 0;
        float widening = 1;  ///< How much more it shows above and below for a picture narrower than designed.
        float wideZoom = 1;  ///< How many times nearer a wide picture comes.
    };
    const Kept& Current() const;

    /// Half the height that it shows at a depth before a wide picture comes nearer.
    float FullHalfHeightAt(const Kept& kept, float depth) const;
    Vector2 HalfSizeAt(const Kept& kept, float depth) const;
    Vector2 CenterAt(const Kept& kept, float depth) const;

    mutable std::optional<Kept> _kept;
    mutable std::optional<Frustum> _frustum;  ///< Of `_kept`, once asked for.
};

}  // namespace Korvel
