#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math/vector.h"

namespace Korvel {

/// The keys that anything asks about; characters arrive as text.
enum class Key {
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    NumLock,
    CapsLock,
    Backspace,
    Enter,
    Escape,
};

/// One thing that a finger did, in pixels from the screen's bottom left corner.
struct PointerAction {
    enum class Kind {
        Press,
        Move,
        Release,
        Cancel,  ///< Lifted by the system: ends the gesture like a release, but clicks nothing.
    };

    Kind kind = Kind::Move;
    int pointerId = 0;
    Vector2 position;
};

/// Fingers, the mouse and the keyboard. The host, a test or a scripted player feeds it at any time; what was fed takes
/// effect, in order, at the start of the next frame.
class Input : public Object {
public:
    /// The mouse acts as the first finger.
    static constexpr int MouseId = 0;

    static void Press(int pointerId, Vector2 position);
    /// Also for a mouse that only hovers.
    static void Move(int pointerId, Vector2 position);
    static void Release(int pointerId, Vector2 position);
    /// Lifts every finger, as when the window loses the focus.
    static void CancelPointers();
    /// Turns the mouse wheel; positive is away from the user.
    static void Scroll(float notches);
    static void Type(std::string utf8);
    /// A held key may be reported down again, which repeats it.
    static void SetKey(Key key, bool down);

    /// The primary pointer is the one that went down while no other was held. It keeps its last position when lifted.
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();   ///< In this frame.
    static bool WasPointerReleased();  ///< In this frame.
    /// How many times the primary pointer has gone down, so that something that looks less often than once a frame
    /// still sees a tap that came and went between two of its looks.
    static int PointerPressCount();
    static bool IsKeyHeld(Key key);

    Input();

    /// Presses and releases of one pointer always alternate.
    Event<const PointerAction&> onPointer;
    Event<float> onScroll;
    Event<const std::string&> onText;
    Event<Key> onKeyDown;

private:
    struct CancelAll {};
    struct Wheel {
        float notches;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    using Entry = std::variant<PointerAction, CancelAll, Wheel, std::string, KeyChange>;

    static void Feed(Entry entry);
    void Deliver();
    void Apply(const PointerAction& action);
    void Apply(CancelAll);
    void Apply(Wheel wheel);
    void Apply(const std::string& text);
    void Apply(KeyChange change);
    void FollowPrimary(const PointerAction& action);

    std::vector<Entry> _queue;
    std::vector<PointerAction> _held;  ///< The latest action of each pointer that is down.
    std::bitset<static_cast<std::size_t>(Key::Escape) + 1> _keys;

    int _primaryId = MouseId;
    Vector2 _primaryPosition;
    bool _primaryHeld = false;
    bool _primaryPressed = false;
    bool _primaryReleased = false;
    int _primaryPresses = 0;
};

}  // namespace Korvel
