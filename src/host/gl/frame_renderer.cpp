/*
 * Builds a frame from the current world, paints each view into a picture of its target's size and
 * copies that to a render texture or the screen. The overlay comes last, painted straight onto the
 * screen. One device holds the meshes, textures, shaders and statistics for the whole frame, and
 * pictures are kept for later frames.
 */
#include "host/gl/frame_renderer.h"

#include <list>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"
#include "host/gl/view_painter.h"

namespace Korvel::Host {

using namespace Gl;

namespace {

constexpr GLuint ScreenFramebuffer = 0;

Vector2Int ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

/// Takes each view from its draw list to its target.
class FrameRenderer::Passes {
public:
    explicit Passes(AntiAliasing antiAliasing) : _antiAliasing(antiAliasing) {}

    void Draw(const RenderFrame& frame) {
        device.stats = {};
        // Copies of meshes destroyed since the last frame go before new ones are made.
        device.meshes.Sweep();
        device.textures.Sweep();
        glActiveTexture(TextureUnit::Main);
        // The shaders' colours are already multiplied by alpha, so the source counts in full. An
        // additive colour leaves with alpha 0 and so adds to what is behind it.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);

        bool screenDrawn = false;
        for (const RenderView& view : frame.views) {
            if (view.target) {
                DrawView(view, Targeting(*view.target), view.target->Size());
            } else {
                DrawView(view, ScreenFramebuffer, ScreenSize());
                screenDrawn = true;
            }
        }
        DrawOverlay(frame.overlay, screenDrawn);
        while (_pictures.size() > frame.views.size()) _pictures.pop_back();
    }

    Device device;

private:
    void DrawView(const RenderView& view, GLuint target, Vector2Int size) {
        Picture& picture = PictureOfSize(size);
        _painter.Paint(view, picture);
        picture.CopyTo(target);
    }

    void DrawOverlay(const DrawList& overlay, bool screenDrawn) {
        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
        glViewport(0, 0, Screen::Width(), Screen::Height());
        // With no view on the screen, nothing else would cover its old pixels beneath the overlay.
        if (!screenDrawn) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        _painter.PaintOverlay(overlay, Screen::Size());
    }

    // One framebuffer serves every render texture, so the name returned stands for this texture
    // only until the next call.
    GLuint Targeting(RenderTexture& texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, _textureTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device.textures.Bind(texture), 0);
        return _textureTarget;
    }

    // Views of equal size share a picture, which is copied out before the next view paints over
    // it. Those used this frame move to the front, so trimming to the number of views drops only
    // unused ones.
    Picture& PictureOfSize(Vector2Int size) {
        const auto found = std::ranges::find(_pictures, size, &Picture::Size);
        if (found == _pictures.end()) return _pictures.emplace_front(size, _antiAliasing);
        _pictures.splice(_pictures.begin(), _pictures, found);
        return *found;
    }

    AntiAliasing _antiAliasing;
    // Built from `device`, so it must stay declared after it.
    ViewPainter _painter{device};
    std::list<Picture> _pictures;  ///< The most recently used first.
    FramebufferName _textureTarget;
};

FrameRenderer::FrameRenderer(AntiAliasing antiAliasing) : _passes(std::make_unique<Passes>(antiAliasing)) {}

FrameRenderer::~FrameRenderer() = default;

RenderStats FrameRenderer::Draw() {
    _passes->Draw(World::Get<Rendering>().BuildFrame());
    return _passes->device.stats;
}

}  // namespace Korvel::Host
