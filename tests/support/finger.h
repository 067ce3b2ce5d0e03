#pragma once

#include <stdexcept>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::Testing {

/// The pixel that shows a point of an element's rectangle, given as a fraction of it.
inline Vector2 PixelOf(Component& element, Vector2 fraction = {0.5f, 0.5f}) {
    const Vector2 point = UI::RectTransform::Of(element).GetRect().PointAt(fraction);
    return UI::Canvas::Above(element)->LocalToScreen(element.GetTransform(), point);
}

/// The same for the first active object of that name.
inline Vector2 PixelOf(std::string_view name, Vector2 fraction = {0.5f, 0.5f}) {
    const Ref<SceneObject> object = Scene::FindObject(name);
    if (!object) throw std::invalid_argument("No active object is named " + std::string(name));
    return PixelOf(object->GetTransform(), fraction);
}

/// Touches the screen as a player does. Each touch and each step of a move runs one frame.
class Finger {
public:
    explicit Finger(int pointerId = 0) : _id(pointerId) {}

    Finger& Press(Vector2 pixel) { return Do(Input::Press, pixel); }
    Finger& Release() { return Do(Input::Release, _pixel); }
    Finger& MoveTo(Vector2 pixel, int frames = 1) {
        const Vector2 from = _pixel;
        for (int i = 1; i <= frames; ++i) Do(Input::Move, Vector2::Lerp(from, pixel, static_cast<float>(i) / frames));
        return *this;
    }
    Finger& MoveBy(Vector2 pixels, int frames = 1) { return MoveTo(_pixel + pixels, frames); }

private:
    Finger& Do(void (*feed)(int, Vector2), Vector2 pixel) {
        _pixel = pixel;
        feed(_id, pixel);
        World::Current().Step(1.0f / 60);
        return *this;
    }

    int _id;
    Vector2 _pixel;
};

inline void Tap(Vector2 pixel) {
    Finger().Press(pixel).Release();
}
inline void Tap(std::string_view name) {
    Tap(PixelOf(name));
}
inline void Tap(Component& element) {
    Tap(PixelOf(element));
}

inline void Drag(Vector2 from, Vector2 by, int frames = 10) {
    Finger().Press(from).MoveBy(by, frames).Release();
}

}  // namespace Korvel::Testing
