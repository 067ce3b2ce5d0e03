/*
 * Holds the GLSL for surfaces, the shadow map, flat triangles, the sky and the final smoothing of
 * edges. VARYING is `out` in the vertex stage and `in` in the fragment stage, so one declaration
 * serves both. A value written under a feature, such as `normal` under LIT, may be read only where
 * that feature is on, which is why GLOSSY and LAMPS need LIT. Locations, bindings and the uniform
 * block must agree with the C++ side. EdgeSmoothing compares brightness across a pixel's
 * diagonals; in an even area both differences are 0, so the pixel keeps its colour.
 */
#pragma once

#include <string_view>

// Each source holds both stages, and follows `Common` and the definitions of its features. Colours are lit as they are
// authored, with no change of colour space, and leave with their alpha multiplied in.

namespace Korvel::Host::Gl::Sources {

// The std140 layout fixes the offsets in `View`: the seven single floats take 28 bytes, and 4
// bytes of padding follow so that `lamps` starts on a multiple of 16. A new member must keep both
// sides in step. In `haze`, `squared * nearness` is the distance. With fogStart 10 and fogRate
// 0.1, a point 12.5 away gives an amount of 0.25, which the curve eases to about 0.16; from 20 on,
// the point is hidden entirely. The haze takes the sky's colour in the same direction, so far
// things melt into the sky behind them.
inline constexpr std::string_view Common = R"glsl(
precision highp float;

#if VERTEX
#define VARYING out
#else
#define VARYING in
layout(location = 0) out vec4 result;
layout(binding = 0) uniform sampler2D mainTexture;
#endif

struct Lamp {
    vec4 position;   // w: 1 / range
    vec4 color;
    vec4 direction;  // w: cosine of the cone
};

layout(std140, binding = 0) uniform View {
    mat4 worldToClip;
    mat4 clipToWorld;
    mat4 worldToShadow;
    vec4 eye;
    vec4 towardSun;
    vec4 sunColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 skyTop;
    vec4 skyHorizon;
    vec4 skyBottom;
    float skySteepness;
    float fogStart;
    float fogRate;
    float shadowStrength;
    float shadowDistance;
    float shadowNormalOffset;
    float shadowBlur;
    Lamp lamps[4];
};

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// The sky's colour along a direction whose y is `rise`.
vec3 sky(float rise) {
    float away = saturate((sqrt(rise * rise + 0.001) - 0.03) * skySteepness);  // Rounded at the horizon.
    return mix(skyHorizon.rgb, rise > 0.0 ? skyTop.rgb : skyBottom.rgb, away * (2.0 - away));
}

// xyz: the sky behind a point; w: how much of the point it hides.
vec4 haze(vec3 fromEye) {
    float squared = dot(fromEye, fromEye);
    float nearness = inversesqrt(squared);
    float amount = saturate((squared * nearness - fogStart) * fogRate);
    return vec4(sky(fromEye.y * nearness), amount * amount * (3.0 - 2.0 * amount));
}
)glsl";

// Normals turn by the matrix's cofactors, which keeps them upright on the surface under uneven
// scale, and the determinant's sign corrects mirrored ones. `sunReach` averages four shadow
// samples: half open at strength 0.8 leaves 0.6 of the sun. Shadows fade out over the last fifth
// or so of shadowDistance, so they don't end in a hard line. The texture's colour is divided by
// its alpha because the end of `main` multiplies by the opacity again; 0.004 prevents a division
// by zero. Fog thins blended surfaces instead of colouring them, since what is behind them brings
// its own fog.
inline constexpr std::string_view Surface = R"glsl(
VARYING vec4 inShade;  // The colour without the sun, and the opacity.
VARYING vec3 sunlight;
VARYING vec3 fromEye;
VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 albedo;
VARYING vec3 shadowPoint;

layout(location = 0) uniform float additive;
layout(location = 1) uniform vec3 emission;
layout(location = 2) uniform vec3 gloss;  // Highlight strength, highlight tightness, rim strength.

#if TEXTURED
VARYING vec3 glow;  // Emission and flash, which the texture must not tint.
#endif

#if VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 localToWorld;  // Its rows.
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 flash;
layout(location = 9) in vec4 uvTransform;

vec3 worldNormal() {
    vec3 x = localToWorld[0].xyz, y = localToWorld[1].xyz, z = localToWorld[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 turned = vertexNormal * cofactors * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

void main() {
    vec3 position = vec4(vertexPosition, 1.0) * localToWorld;
    gl_Position = worldToClip * vec4(position, 1.0);
    fromEye = position - eye.xyz;
    uv = vertexUv * uvTransform.xy + uvTransform.zw;

    vec4 base = color * vertexColor;
    albedo = base.rgb * (1.0 - flash.a);
    inShade = vec4(albedo, base.a);
#if LIT
    // The sun fills what the ambient light leaves, so a face in full white sun shows exactly its authored colour.
    normal = worldNormal();
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5);
    inShade.rgb *= ambient;
    sunlight = albedo * (1.0 - ambient) * sunColor.rgb * smoothstep(-0.2, 0.8, dot(normal, towardSun.xyz));
    shadowPoint = (worldToShadow * vec4(position + normal * shadowNormalOffset, 1.0)).xyz;
#endif
#if TEXTURED
    glow = mix(emission, flash.rgb, flash.a);
#else
    inShade.rgb += mix(emission, flash.rgb, flash.a);
#endif
}
#else
layout(binding = 1) uniform highp sampler2DShadow shadowMap;

float sunReach() {
#if SHADOWED
    vec3 a = vec3(shadowBlur, 0.4 * shadowBlur, 0.0), b = vec3(-a.y, a.x, 0.0);
    float open = texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                 texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b);
    float fade = saturate(3.0 - 3.0 * dot(fromEye, fromEye) / (shadowDistance * shadowDistance));
    return 1.0 - (1.0 - 0.25 * open) * shadowStrength * fade;
#else
    return 1.0;
#endif
}

vec3 lampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 ray = fromEye + eye.xyz - lamps[i].position.xyz;
        float falloff = saturate(1.0 - length(ray) * lamps[i].position.w);
        ray = normalize(ray);
        float cone = saturate((dot(ray, lamps[i].direction.xyz) - lamps[i].direction.w) * 20.0);
        sum += lamps[i].color.rgb * (falloff * cone * saturate(0.25 - dot(normalize(normal), ray)));
    }
    return sum;
}

vec3 shine(float sun) {
    vec3 facing = normalize(normal), towardEye = -normalize(fromEye);
    float aligned = saturate(dot(facing, normalize(towardEye + towardSun.xyz)));
    float highlight = aligned / (gloss.y - gloss.y * aligned + aligned);  // Close to a power, and far cheaper.
    float edge = 1.0 - saturate(dot(facing, towardEye));
    return sunColor.rgb * (gloss.x * highlight * highlight * sun) + skyHorizon.rgb * (gloss.z * edge * edge * edge);
}

void main() {
    vec4 surface = inShade;
#if LIT
    float sun = sunReach();
    surface.rgb += sunlight * sun;
#endif
#if LAMPS
    surface.rgb += albedo * lampLight();
#endif
#if TEXTURED
    vec4 texel = texture(mainTexture, uv, -0.5);
    surface = vec4(surface.rgb * texel.rgb / max(texel.a, 0.004) + glow, surface.a * texel.a);
#endif
#if GLOSSY
    surface.rgb += shine(sun);
#endif
#if FOG
    vec4 fog = haze(fromEye);
#else
    vec4 fog = vec4(0.0);
#endif
#if BLENDED
    result = vec4(surface.rgb, 1.0 - additive) * (surface.a * (1.0 - fog.a));
#else
    result = vec4(mix(surface.rgb, fog.rgb, fog.a), 1.0);
#endif
}
#endif
)glsl";

// worldToShadow gives coordinates from 0 to 1, which Surface uses directly to look into the shadow
// map. Here they are stretched to clip space, so 0.25 becomes -0.5; both shaders must go on using
// the same matrix. Its w is dropped, so it can't hold a perspective. The fragment stage is empty,
// as only depth is kept.
inline constexpr std::string_view ShadowCaster = R"glsl(
#if VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 4) in mat3x4 localToWorld;

void main() {
    vec4 point = worldToShadow * vec4(vec4(vertexPosition, 1.0) * localToWorld, 1.0);
    gl_Position = vec4(point.xyz * 2.0 - 1.0, 1.0);
}
#else
void main() {}
#endif
)glsl";

// With DISTANCE_FIELD, the texture's alpha is a depth into the glyph, with its plain edge at 0.5.
// A dilation of 0.05 and an outline of 0.1 end the fill at 0.45 and the outline at 0.35. `pixel`
// is how much the depth changes over one pixel, so edges stay about a pixel wide at any size. The
// factor `depth * 32.0` forces the cover to 0 where the field is empty, however wide the outline
// or blur. Flat values come from a single corner, so a triangle's corners should agree on them.
// Other textures are taken as already multiplied by alpha.
inline constexpr std::string_view Triangles = R"glsl(
VARYING vec4 color;
VARYING vec2 uv;
flat VARYING vec4 outlineColor;
flat VARYING vec3 glyphEdges;  // Where the fill ends, where the outline ends, and the blur.

layout(location = 0) uniform float additive;

#if VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexOutlineColor;
layout(location = 4) in vec3 field;  // Outline width, dilation, softness.

void main() {
    gl_Position = worldToClip * vec4(vertexPosition, 1.0);
    uv = vertexUv;
    color = vertexColor;
    outlineColor = vertexOutlineColor;
    glyphEdges = vec3(0.5 - field.y, 0.5 - field.y - field.x, field.z);
#if FOG
    color.a *= 1.0 - haze(vertexPosition - eye.xyz).a;
#endif
}
#else
void main() {
    vec4 paint = vec4(color.rgb, 1.0);
#if DISTANCE_FIELD
    float depth = texture(mainTexture, uv, -0.5).a;
    float pixel = max(length(vec2(dFdx(depth), dFdy(depth))), 0.001);
    float fill = saturate((depth - glyphEdges.x) / pixel + 0.5);
    float cover = saturate((depth - glyphEdges.y) / (pixel + glyphEdges.z) + 0.5) * saturate(depth * 32.0);
    if (glyphEdges.y < glyphEdges.x) paint = mix(vec4(outlineColor.rgb, 1.0) * outlineColor.a, paint, fill);
    paint *= cover;
#elif TEXTURED
    paint *= texture(mainTexture, uv, -0.5);
#endif
    result = vec4(paint.rgb, paint.a * (1.0 - additive)) * color.a;
}
#endif
)glsl";

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole view. A z and
// w of 1 put it on the far plane, behind anything nearer. Each corner is carried back into the
// world, where dividing by w undoes the perspective. The direction is normalised per pixel,
// because blending between corners changes its length and `sky` needs the y of a unit vector.
inline constexpr std::string_view Sky = R"glsl(
VARYING vec3 fromEye;

#if VERTEX
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vec4 point = clipToWorld * vec4(gl_Position.xy, 0.99, 1.0);
    fromEye = point.xyz / point.w - eye.xyz;
}
#else
void main() { result = vec4(sky(normalize(fromEye).y), 1.0); }
#endif
)glsl";

/// Blurs along the edges that it finds in a finished picture.
inline constexpr std::string_view EdgeSmoothing = R"glsl(
VARYING vec2 uv;

#if VERTEX
void main() {
    uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
float brightness(vec2 at) { return dot(texture(mainTexture, at).rgb, vec3(0.35, 0.5, 0.15)); }

void main() {
    vec2 pixel = 1.0 / vec2(textureSize(mainTexture, 0));
    float rising = brightness(uv + 0.5 * pixel) - brightness(uv - 0.5 * pixel);
    float falling = brightness(uv + vec2(0.5, -0.5) * pixel) - brightness(uv + vec2(-0.5, 0.5) * pixel);
    vec2 along = vec2(falling - rising, falling + rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -2.5, 2.5) * pixel * 0.3;
    result = 0.5 * (texture(mainTexture, uv + along) + texture(mainTexture, uv - along));
}
#endif
)glsl";

}  // namespace Korvel::Host::Gl::Sources
