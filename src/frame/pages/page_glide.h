#pragma once

namespace Korvel::UI {

/// The speed of a row of pages, in pages a second: measured while a finger drags them, then brought to bear on the
/// glide to a resting place.
class PageGlide {
public:
    void BeginDrag(float progress) { _lastProgress = progress; }
    /// Call it in every frame of a drag.
    void Track(float progress, float deltaTime);
    /// Where pages let go at `progress` are heading.
    float Coast(float progress, float snapTime) const { return progress + _progressVelocity * snapTime * 0.5f; }

    /// Takes the constant acceleration that covers `distance` in `snapTime`, from the present speed.
    void Aim(float distance, float snapTime);
    /// How far the pages move in one frame of the glide.
    float Advance(float deltaTime);
    void Halt() { _progressVelocity = 0; }

private:
    float _lastProgress = 0;
    float _progressVelocity = 0;
    float _acceleration = 0;
};

}  // namespace Korvel::UI
