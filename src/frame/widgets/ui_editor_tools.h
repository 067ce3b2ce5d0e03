#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel::UI {

enum class EventModifiers {
    None = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
    Command = 8,
    Numeric = 16,
    CapsLock = 32,
    FunctionKey = 64,
};

/// Gives each gesture on its object to the first tool that wants it. A drag that no tool wants goes on to the parents.
class UIEditorTools final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler {
public:
    /// When a tool is offered a gesture.
    enum class Mode { Press, Drag };

    struct ActivationRule {
        ActivationRule() = default;
        ActivationRule(Mode mode, int mouseButton, EventModifiers modifiers = EventModifiers::None)
            : eventModifiers(modifiers), mouseButton(mouseButton), mode(mode) {}

        EventModifiers eventModifiers = EventModifiers::None;
        int mouseButton = 0;  ///< A pointer id; below 0, any pointer.
        Mode mode = Mode::Press;
    };

    struct Tool {
        std::string name;
        ActivationRule rule;
        Callback<bool(PointerEvent&)> onPress;  ///< False turns the gesture down.
        Callback<bool(PointerEvent&)> onDrag;   ///< False turns it down, or ends it.
        Callback<void(PointerEvent&)> onRelease;
    };

    struct ActiveTool {
        bool IsValid() const { return Id >= 0; }
        void Set(int id, int pointerId) { *this = {id, pointerId}; }
        void Reset() { Id = -1; }

        int Id = -1;  ///< An index into `tools`.
        int PointerId = 0;
    };

    static bool EventSatisfiesActivationRulePress(const PointerEvent& event, const ActivationRule& rule, Mode mode);
    /// Whether the key of a single modifier is held; none, or several together, always hold.
    static bool IsSatisfied(EventModifiers modifiers);
    /// Logs which objects a gesture involves, for debugging.
    static void _Log(std::string_view label, const PointerEvent& event);

    void Add(Tool tool) { tools.push_back(std::move(tool)); }
    UIEditorTools& operator+(Tool tool);
    /// The tool that has this pointer's gesture.
    std::optional<Tool> TryGetActiveTool(const PointerEvent& event) const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    /// A drag that began on a child's button never brings a release here.
    void OnEndDrag(PointerEvent& event) override { OnPointerUp(event); }

    std::vector<Tool> tools;

private:
    void Offer(PointerEvent& event, Mode mode);
    void StepDrag(PointerEvent& event);
    void HandOverDrag(PointerEvent& event) const;

    ActiveTool _activeTool;
};

}  // namespace Korvel::UI
