#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {

class Camera;

/// Keeps a camera's field of view true to a reference view on a screen of any shape.
class CameraFovManager final : public Behaviour {
public:
    enum class Mode {
        MatchWidthOrHeight,  ///< As `widthHeightRate` says.
        FinInside,           ///< The whole reference view shows, and maybe more.
        FitOutside,          ///< Part of the reference view fills the screen.
    };

    static void Describe(Fields<CameraFovManager>& fields);

    Ref<Camera> camera;
    Vector2 referenceFovs{60.0f, 60.0f};  ///< Horizontal and vertical, in degrees.
    Mode mode = Mode::MatchWidthOrHeight;
    float widthHeightRate = 0.0f;  ///< 0 keeps the horizontal field of view, 1 the vertical one.

protected:
    void OnLateFrame() override;

private:
    float Blend(float keepingWidth, float keepingHeight) const;
};

}  // namespace Korvel
