#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Korvel {
class Camera;
class DrawList;
class SceneObject;
}  // namespace Korvel

namespace Korvel::UI {

class Canvas;
class Text;

/// Whether a part of a canvas shows, given that its parent does: it is active, and not a disabled canvas.
bool IsShown(const SceneObject& object);

/// The world's enabled canvases and texts: keeps them fitted to the screen, and hands them to the renderer.
class Presenter final : public Object {
public:
    Presenter();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Text& text);
    void Remove(Text& text);

    /// The outermost canvases from the bottom one up: those in the world, then those on the screen.
    std::vector<Ref<Canvas>> RootCanvases() const;

private:
    void FitAndLayOut();
    void DrawWorld(DrawList& list, const Camera& camera) const;
    void DrawOverlay(DrawList& list) const;

    std::vector<Ref<Canvas>> _canvases;  ///< In the order they were enabled.
    std::vector<Ref<Text>> _texts;
};

}  // namespace Korvel::UI
