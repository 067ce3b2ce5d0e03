#pragma once

#include <array>

#include "engine/animator/state_id.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "level/context/context_roles.h"

namespace Korvel {
class Animator;
}

namespace Korvel::UI {
class Button;
class Canvas;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup {
class AGameContext;
}

namespace Korvel::DebugMenu {

class DebugMenu;

/// A page of the debug menu, which meets the menu once, as the game starts.
class IDebugMenuExtension {
public:
    virtual ~IDebugMenuExtension() = default;
    virtual void Init(DebugMenu& debugMenu) = 0;
};

/// Spots the secret gesture: five presses, each in a given corner of the screen, the last of them within
/// `patternInputTime` seconds of the last press that broke the sequence.
///
/// Once it has answered yes it keeps its count, so one more press in the last corner within the time opens the menu
/// again.
struct DebugMenuOpenRitualChecker {
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };

    /// Round the screen clockwise from the top left, and back to the top left.
    static constexpr std::array<Corner, 5> Sequence{Corner::TopLeft, Corner::TopRight, Corner::BottomRight,
                                                    Corner::BottomLeft, Corner::TopLeft};

    static void Describe(Fields<DebugMenuOpenRitualChecker>& fields);

    /// Looks at this frame's press of the primary pointer.
    bool Check();
    /// `press` is in pixels from the bottom left of a screen of `screen` pixels; `now` in unscaled seconds.
    bool Check(Vector2 press, Vector2 screen, float now);

    float screenCornerPercent = 0;  ///< The side of a corner's square, as a fraction of the screen's width.
    float patternInputTime = 0;     ///< Seconds.
    int _patternIndex = 0;          ///< Presses counted.
    float _patternInputStart = 0;   ///< Unscaled time of the last reset.

private:
    bool IsIn(Vector2 press, Vector2 screen, Corner corner) const;
    void Reset(float now);
};

/// A hidden menu for testers: the game starts it with the other start-up objects, and the secret gesture opens it.
/// Its pages are components listed in `extensions`.
class DebugMenu final : public Behaviour, public Core::IGameContextExtension {
public:
    static void Describe(Fields<DebugMenu>& fields);

    void Init(Core::BaseGameContext& context) override;
    void Show();
    void Hide();
    bool IsMenuOpened() const;
    /// Absent before `Init`, and for a context of another kind.
    const Ref<HyperCasualSetup::AGameContext>& Context() const { return _context; }

    Ref<UI::Canvas> canvas;  ///< The menu is open while it is enabled.
    std::vector<Ref<Component>> extensions;
    DebugMenuOpenRitualChecker ritualChecker;
    Ref<Animator> animator;
    StateId openAnim;
    Ref<UI::Button> closeButton;
    Ref<UI::Text> version;
    Ref<UI::Text> commit;
    Event<> OnMenuOpened;
    Event<> OnMenuClosed;

protected:
    void OnFrame() override;

private:
    Ref<HyperCasualSetup::AGameContext> _context;
};

}  // namespace Korvel::DebugMenu
