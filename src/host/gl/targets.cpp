/*
 * Sets up the framebuffers of the shadow map and the picture, and moves the picture through its
 * stages. Drawing starts in `_rough` and reaches `_smooth` either through the edge filter in
 * `EndSolids` or by resolving samples in `CopyTo`, which then copies `_smooth` to the target.
 * After the edge filter `_smooth` stays bound, so later draws land on the filtered image.
 */
#include "host/gl/targets.h"

#include "engine/render/render_view.h"

namespace Korvel::Host::Gl {
namespace {

constexpr GLsizei SamplesPerPixel = 4;

// Attaches to the framebuffer bound at the time, and leaves the texture bound for further
// parameters.
void AttachTexture(GLenum attachment, GLuint texture, GLenum format, Vector2Int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachRenderbuffer(GLenum attachment, GLuint buffer, GLenum format, Vector2Int size, GLsizei samples = 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void StartAfresh(GLuint framebuffer, Vector2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the depth mask, which the sky and the triangles leave off; the old depth
    // would otherwise survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

constexpr Vector2Int ShadowMapSize = Vector2Int::One() * ShadowVolume::Resolution;

}  // namespace

ShadowMap::ShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachTexture(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT16, ShadowMapSize);
    // Acts on the texture that `AttachTexture` left bound. Sampling it with a shadow sampler then
    // yields a comparison, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Begin(RectInt texels) {
    // A software rasteriser pays for each texel cleared or covered, and the map is large.
    glEnable(GL_SCISSOR_TEST);
    // Has to come before the clear, which the scissor limits. The viewport still spans the whole
    // map, so the projection doesn't shift.
    glScissor(texels.x, texels.y, texels.width, texels.height);
    StartAfresh(_framebuffer, ShadowMapSize);
    // Keeps surfaces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
}

void ShadowMap::End() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The map stays on a unit of its own. Going back to the main unit matters, since other code
    // binds textures to whichever is active.
    glActiveTexture(TextureUnit::ShadowMap);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glActiveTexture(TextureUnit::Main);
}

Picture::Picture(Vector2Int size, AntiAliasing antiAliasing) : _size(size), _antiAliasing(antiAliasing) {
    const bool multisample = antiAliasing == AntiAliasing::Multisample;
    glBindFramebuffer(GL_FRAMEBUFFER, _rough);
    // All attachments of a framebuffer must have the same number of samples, so depth follows
    // colour.
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, multisample ? SamplesPerPixel : 0);
    if (multisample) {
        AttachRenderbuffer(GL_COLOR_ATTACHMENT0, _roughSamples, GL_RGBA8, size, SamplesPerPixel);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, _roughColor, GL_RGBA8, size);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _smooth);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, _smoothColor, GL_RGBA8, size);
    // Sharing the depth lets what is drawn after the edge filter still be hidden by the solids.
    if (!multisample) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void Picture::Begin(Color background) {
    // Colours are kept with alpha multiplied in: red 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    StartAfresh(_rough, _size);
}

void Picture::EndSolids(Device& device) {
    if (_antiAliasing != AntiAliasing::EdgeFilter) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _smooth);
    // With the test off, depth isn't written either, so the shared depth buffer comes through the
    // pass unchanged.
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, _roughColor);
    device.shaders.Use(Shader::EdgeSmoothing);
    device.FillViewport();
}

void Picture::CopyTo(GLuint framebuffer) {
    // Samples can only be resolved into their own format, which the target may not have.
    if (_antiAliasing == AntiAliasing::Multisample) Blit(_rough, _smooth);
    Blit(_smooth, framebuffer);
}

void Picture::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The scissor test would crop this copy, so whoever turns it on has to turn it off again.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Korvel::Host::Gl
