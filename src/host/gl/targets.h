#pragma once

#include "host/gl/anti_aliasing.h"
#include "host/gl/device.h"

namespace Korvel::Host::Gl {

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Directs drawing here, to the texels given alone, and starts them afresh; the others keep what they held.
    void Begin(RectInt texels);
    /// Hands the result to the shaders.
    void End();

private:
    FramebufferName _framebuffer;
    TextureName _depth;
};

/// Where a view is drawn and its edges smoothed, on the way to its target.
class Picture {
public:
    Picture(Vector2Int size, AntiAliasing antiAliasing);

    Vector2Int Size() const { return _size; }

    /// Directs drawing here, and starts afresh.
    void Begin(Color background);
    /// The edge filter runs at this point, so that it doesn't blur the text and sprites that follow.
    void EndSolids(Device& device);
    void CopyTo(GLuint framebuffer);

private:
    void Blit(GLuint from, GLuint to) const;

    Vector2Int _size;
    AntiAliasing _antiAliasing;
    FramebufferName _rough;
    FramebufferName _smooth;
    RenderbufferName _depth;
    RenderbufferName _roughSamples;  ///< When multisampling.
    TextureName _roughColor;         ///< Otherwise.
    RenderbufferName _smoothColor;
};

}  // namespace Korvel::Host::Gl
