/*
 * Compiles shader programs on demand and fills the uniform block that they share. `Use` looks a
 * program up by shader and features, builds its two stages on a miss, and makes it current.
 * `SetView` and `SetOverlay` overwrite the same buffer, so whichever ran last governs the draws
 * that follow, whatever program is in use.
 */
#include "host/gl/shaders.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/render/render_view.h"
#include "host/gl/shader_sources.h"

namespace Korvel::Host::Gl {
namespace {

/// From where the fog starts to where it hides everything; never quite nothing, as the shaders divide by it.
float FogDepth(const Atmosphere& air) {
    // An end at or before the start gives 0.001, which makes `fogRate` 1000: the fog then rises
    // almost as a step.
    return std::max(air.fogEnd - air.fogStart, 0.001f);
}

/// The shaders' `View` block, member for member.
struct ViewUniforms {
    struct Lamp {
        Vector4 position;
        // Slots past the view's last lamp keep this black, as no count of lamps is passed on.
        Color color = Color::Black();
        Vector4 direction;
    };

    Matrix4x4 worldToClip, clipToWorld, worldToShadow;
    Vector4 eye, towardSun;
    Color sunColor, ambientAbove, ambientBelow, skyTop, skyHorizon, skyBottom;
    // With the padding these are eight floats, two rows of four, so that `lamps` starts on a
    // 16-byte boundary.
    float skySteepness, fogStart, fogRate, shadowStrength, shadowDistance, shadowNormalOffset, shadowBlur, padding;
    std::array<Lamp, RenderView::MaxLamps> lamps;
};

ViewUniforms UniformsOf(const RenderView& view) {
    const Atmosphere& air = view.atmosphere;
    // Members not named here are zeroed, so a view without shadows gets a `shadowStrength` of 0.
    // The clamp on the sky's spread keeps the sine above zero: 30 degrees gives a steepness of 2,
    // and 90 gives 1.
    ViewUniforms uniforms{
        .worldToClip = view.worldToClip,
        .clipToWorld = view.worldToClip.Inverse(),
        .eye = Vector4(view.eye),
        .towardSun = Vector4(-view.sun.direction),
        .sunColor = view.sun.color,
        .ambientAbove = air.ambientAbove,
        .ambientBelow = air.ambientBelow,
        .skyTop = view.background.value_or(air.skyTop),
        .skyHorizon = view.background.value_or(air.skyHorizon),
        .skyBottom = view.background.value_or(air.skyBottom),
        .skySteepness = 1.0f / std::sin(std::clamp(air.skySpread, 0.1f, 90.0f) * Math::Deg2Rad),
        .fogStart = air.fogStart,
        .fogRate = 1.0f / FogDepth(air),
    };
    if (view.shadows) {
        // Halves and then shifts, taking clip space's -1 to 1 into the 0 to 1 of texture
        // coordinates and stored depth.
        const Matrix4x4 clipToTexture = Matrix4x4::TRS(Vector3::One() * 0.5f, {}, Vector3::One() * 0.5f);
        uniforms.worldToShadow = clipToTexture * view.shadows->worldToClip;
        uniforms.shadowStrength = view.sun.shadowStrength;
        uniforms.shadowDistance = air.shadowDistance;
        // `MarginTexels` in the shadow area allows for this offset and the blur, so raising either
        // may call for a wider margin there.
        uniforms.shadowNormalOffset = view.shadows->texelSize * 2.0f;
        uniforms.shadowBlur = view.sun.softShadows ? 0.85f / ShadowVolume::Resolution : 0.0f;
    }
    // Lamps beyond the array's size are left out, in the order of the view's list.
    for (std::size_t i = 0; i < std::min(view.lamps.size(), uniforms.lamps.size()); ++i) {
        const Lamp& lamp = view.lamps[i];
        uniforms.lamps[i] = {Vector4(lamp.position, 1.0f / lamp.range), lamp.color,
                             Vector4(lamp.direction, lamp.coneCosine)};
    }
    return uniforms;
}

void Share(GLuint buffer, const ViewUniforms& uniforms) {
    Upload(buffer, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

// Both stages come from one source text, in which `VERTEX` tells them apart.
Program::Stage StageOf(GLenum kind, Shader shader, ShaderFeatures features) {
    // Indexed by the value of `Shader`, so the order must match that of the enum.
    constexpr std::array sources{Sources::Surface, Sources::ShadowCaster, Sources::Triangles, Sources::Sky,
                                 Sources::EdgeSmoothing};
    const std::pair<const char*, bool> switches[] = {{"VERTEX", kind == GL_VERTEX_SHADER},
                                                     {"TEXTURED", features.textured},
                                                     {"FOG", features.fog},
                                                     {"LIT", features.lit},
                                                     {"GLOSSY", features.glossy},
                                                     {"LAMPS", features.lamps},
                                                     {"SHADOWED", features.shadowed},
                                                     {"BLENDED", features.blended},
                                                     {"DISTANCE_FIELD", features.distanceField}};
    // GLSL wants the version before anything else, and the switches must precede the code that
    // tests them.
    std::string source = "#version 310 es\n";
    // A switch that is off is still defined, as 0: fog gives `#define FOG 1` or `#define FOG 0`.
    for (const auto& [name, on] : switches) source += fmt::format("#define {} {:d}\n", name, on);
    return {kind, source.append(Sources::Common).append(sources[static_cast<std::size_t>(shader)])};
}

}  // namespace

// Shares `FogDepth` with the `fogRate` sent to the shaders, so that what is culled as lost in fog
// agrees with what is shaded.
float FullFogDistance(const Atmosphere& air) {
    return air.fogStart + FogDepth(air);
}

void Shaders::Use(Shader shader, ShaderFeatures features) {
    auto found = _programs.find({shader, features});
    if (found == _programs.end()) {
        // Named first because `try_emplace` can't deduce a type from a braced list.
        const auto stages = {StageOf(GL_VERTEX_SHADER, shader, features),
                             StageOf(GL_FRAGMENT_SHADER, shader, features)};
        found = _programs.try_emplace({shader, features}, stages).first;
    }
    glUseProgram(found->second);
}

void Shaders::SetView(const RenderView& view) {
    Share(_viewUniforms, UniformsOf(view));
}

void Shaders::SetOverlay(Vector2 size) {
    // Depth means nothing here, and must not clip a tilted element.
    Matrix4x4 pixelsToClip = Matrix4x4::Orthographic(0, size.x, 0, size.y, -1, 1);
    pixelsToClip.m22 = 0.0f;
    // This replaces the whole block, so a view's lights and fog are gone until the next `SetView`.
    Share(_viewUniforms, {.worldToClip = pixelsToClip});
}

}  // namespace Korvel::Host::Gl
