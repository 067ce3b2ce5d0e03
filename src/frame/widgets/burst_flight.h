#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {

class RectTransform;

/// Copies of an image that burst out of a point on the screen and fly on, one after another, into a rectangle, so that
/// money is seen to reach a balance. The copies are made on the first flight, beside the image, which stays hidden.
/// They must stand on a screen canvas, whose world is the screen's pixels.
class BurstFlight final : public Behaviour {
public:
    static void Describe(Fields<BurstFlight>& fields);

    /// The centre of `rect` on the screen, in pixels; nothing when it stands on no canvas.
    static std::optional<Vector2> CentrePixel(const RectTransform& rect);

    /// Sends `copies` of the image, `count` at most, from `startPixel` into the centre of `target`, wherever that has
    /// got to when each arrives; `arrival` plays as each lands, after `landed`. Ends a flight still in the air.
    void Fly(Vector2 startPixel, const Ref<RectTransform>& target, const Ref<AReusableItem>& arrival, int copies);
    void Fly(Vector2 startPixel, const Ref<RectTransform>& target, const Ref<AReusableItem>& arrival) {
        Fly(startPixel, target, arrival, count);
    }
    /// Hides the copies in the air.
    void Stop();
    bool IsFlying() const { return _landed < _sent; }
    /// The copies sent on the last flight, and how many of them have landed; both 0 once it is stopped.
    int Sent() const { return _sent; }
    int Landed() const { return _landed; }

    Ref<RectTransform> image;
    int count = 8;
    float spread = 60;        ///< How far the copies burst before they fly, in pixels of the reference screen.
    float burstTime = 0.25f;  ///< Seconds.
    float flightTime = 0.55f;
    Ease flightEase = Ease::InCubic;  ///< Of the way from the burst into the rectangle.
    /// How far the copies' ways bow out, as a share of their length: to one side, not at all and to the other, by
    /// turns, so that the copies fan out on their way.
    float bow = 0;
    float stagger = 0.04f;      ///< Seconds between one copy's start and the next.
    float landingScale = 0.6f;  ///< Of a copy as it reaches the rectangle.
    bool unscaledTime = false;  ///< Flies on while the game is paused, as a menu's coins do.
    Ref<AReusableItem> landed;  ///< Played as each copy lands.

protected:
    void OnFrame() override;

private:
    /// Puts copy `index` where it is `seconds` after its own start.
    void Place(int index, float seconds);
    void Land(int index);
    void EnsureCopies();

    std::vector<Ref<Transform>> _copies;
    Ref<RectTransform> _target;
    Ref<AReusableItem> _arrival;
    Vector2 _start;
    Vector2 _lastTarget;  ///< Where the rectangle was last seen, in case it goes.
    Vector3 _restScale = Vector3::One();
    float _spreadPixels = 0;
    float _elapsed = 0;
    int _sent = 0;
    int _landed = 0;
};

}  // namespace Korvel::UI
