#pragma once

#include <map>

#include "engine/core/math.h"
#include "host/gl/program.h"

namespace Korvel {
struct Atmosphere;
struct RenderView;
}  // namespace Korvel

namespace Korvel::Host::Gl {

enum class Shader { Surface, ShadowCaster, Triangles, Sky, EdgeSmoothing };

/// Parts of a shader that are compiled in only where they are needed: a software rasteriser pays for every branch on
/// every pixel, taken or not.
struct ShaderFeatures {
    bool textured = false;
    bool fog = false;
    bool lit = false;
    bool glossy = false;
    bool lamps = false;
    bool shadowed = false;
    bool blended = false;
    bool distanceField = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// The places that the shaders give to their own uniforms and textures.
namespace Uniform {
inline constexpr GLint Additive = 0, Emission = 1, Gloss = 2;
}
namespace TextureUnit {
inline constexpr GLenum Main = GL_TEXTURE0, ShadowMap = GL_TEXTURE1;
}

/// How far from the camera the fog hides everything behind the colour of the sky.
float FullFogDistance(const Atmosphere& air);

/// The built-in shaders, compiled on first use, and the uniforms that all of them share.
class Shaders {
public:
    void Use(Shader shader, ShaderFeatures features = {});

    /// Sets the camera, lights and atmosphere for the draws that follow.
    void SetView(const RenderView& view);
    /// Sets up for drawing in pixels instead.
    void SetOverlay(Vector2 size);

private:
    std::map<std::pair<Shader, ShaderFeatures>, Program> _programs;
    BufferName _viewUniforms;
};

}  // namespace Korvel::Host::Gl
