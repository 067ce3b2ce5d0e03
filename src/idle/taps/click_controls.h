#pragma once

#include <array>
#include <vector>

#include "engine/physics3d/physics3d.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/raycast.h"
#include "level/model/component_extension.h"

namespace Korvel::UI {
class Canvas;
class RectTransform;
}  // namespace Korvel::UI
namespace Korvel::Core {
class LevelPlayer;
}
namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::IdleGame {

class AClickable;

/// A full-screen control that turns presses into taps on clickables in the world: it takes the pointer only over a
/// clickable, so the rest of the user interface behind it stays usable. A tap is a press and a release on the same
/// clickable, one finger at a time.
class ClickControls final : public Behaviour,
                            public Core::Components::IComponentExtension,
                            public Korvel::UI::IRaycastFilter,
                            public Korvel::UI::IPointerDownHandler,
                            public Korvel::UI::IPointerUpHandler {
public:
    static constexpr std::string_view c_key = "clckCntrl";
    static constexpr int c_nullPointerId = -256;

    /// A veto on taps.
    class IClickFilter {
    public:
        virtual ~IClickFilter() = default;
        virtual bool ShouldClick(AClickable& clickable) = 0;
    };

    /// Finds the clickable under a screen point; the filter and the press of one frame share a cast.
    struct Raycaster {
        void Reset() { _lastTime = -1; }
        Ref<AClickable> Raycast(ClickControls& controls, Vector2 screenPoint);

    private:
        float _lastTime = -1;
        Vector2 _lastLocation;
        Ref<AClickable> _clickable;
    };

    static void Describe(Fields<ClickControls>& fields);

    static Ref<ClickControls> Get(const Core::LevelPlayer& player);

    void Start(const InitArgs& args) override;
    void Register(AClickable& clickable);
    void UnRegister(AClickable& clickable);
    bool IsRegistered(const AClickable& clickable) const;

    bool IsRaycastLocationValid(Vector2 pixel) override;
    void OnPointerDown(Korvel::UI::PointerEvent& event) override;
    void OnPointerUp(Korvel::UI::PointerEvent& event) override;

    int layerMask = -1;
    float mouseRadius = 0;  ///< Of the search near the finger, in the control's units; 0 turns it off.
    Ref<IClickFilter> clickFilter;
    Ref<Korvel::UI::Canvas> canvas;

private:
    friend struct Raycaster;

    Ref<AClickable> FindByRay(Vector2 screenPoint) const;
    Ref<AClickable> FindNearby(Vector2 screenPoint) const;

    static inline std::array<RayHit, 32> s_raycastBuffer;

    Ref<Korvel::UI::RectTransform> _transform;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    std::vector<Ref<AClickable>> _clickables;
    Raycaster _raycaster;
    Ref<AClickable> _pressedClickable;
    int _pressedId = c_nullPointerId;
};

}  // namespace Korvel::IdleGame
