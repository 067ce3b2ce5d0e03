/*
 * Routes pointer gestures to one active tool at a time. A press or the start of a drag is offered
 * to the tools in list order, and the first to accept is remembered by index and pointer id. Drag
 * steps then go to that tool until it declines one or the pointer is released, while drags without
 * a taker are passed up the hierarchy.
 */
#include "frame/widgets/ui_editor_tools.h"

#include "engine/core/log.h"
#include "engine/ui/events/event_system.h"

namespace Korvel::UI {

bool UIEditorTools::EventSatisfiesActivationRulePress(const PointerEvent& event, const ActivationRule& rule,
                                                      Mode mode) {
    // A rule without modifiers also matches while Shift is held, so a tool that asks for Shift
    // must stand earlier in the list to get its turn.
    return rule.mode == mode && IsSatisfied(rule.eventModifiers) &&
           (rule.mouseButton < 0 || rule.mouseButton == event.pointerId);
}

bool UIEditorTools::IsSatisfied(EventModifiers modifiers) {
    const auto either = [](Key left, Key right) { return Input::IsKeyHeld(left) || Input::IsKeyHeld(right); };
    switch (modifiers) {
        case EventModifiers::Shift: return either(Key::LeftShift, Key::RightShift);
        case EventModifiers::Control: return either(Key::LeftControl, Key::RightControl);
        case EventModifiers::Alt: return either(Key::LeftAlt, Key::RightAlt);
        case EventModifiers::Command: return either(Key::LeftCommand, Key::RightCommand);
        case EventModifiers::Numeric: return Input::IsKeyHeld(Key::NumLock);
        case EventModifiers::CapsLock: return Input::IsKeyHeld(Key::CapsLock);
        case EventModifiers::FunctionKey: throw InvalidOperation("FunctionKey is not supported.");
        default: return true;
    }
}

void UIEditorTools::_Log(std::string_view label, const PointerEvent& event) {
    const auto name = [](const Ref<SceneObject>& object) { return object ? object->Name() : std::string(); };
    Log::Info(
        "--{0}--\n"
        "                    press    : {1}\n"
        "                    drag     : {2}\n"
        "                    enter    : {3}   \n"
        "                    dragging : {4}\n"
        "                    ",
        label, name(event.pressedObject), name(event.dragObject), name(event.enteredObject), event.dragging);
}

UIEditorTools& UIEditorTools::operator+(Tool tool) {
    Add(std::move(tool));
    return *this;
}

std::optional<UIEditorTools::Tool> UIEditorTools::TryGetActiveTool(const PointerEvent& event) const {
    if (!_activeTool.IsValid() || _activeTool.PointerId != event.pointerId) return std::nullopt;
    // The stored id is a position in the list, so tools must not be removed or reordered during a
    // gesture. The result is a copy, which stays valid if a callback adds tools.
    return tools.at(_activeTool.Id);
}

void UIEditorTools::OnPointerDown(PointerEvent& event) {
    if (!TryGetActiveTool(event)) Offer(event, Mode::Press);
}

void UIEditorTools::OnPointerUp(PointerEvent& event) {
    const std::optional<Tool> tool = TryGetActiveTool(event);
    if (!tool) return;
    // Cleared before the callback, so that onRelease already finds no active tool.
    _activeTool.Reset();
    tool->onRelease(event);
}

void UIEditorTools::OnBeginDrag(PointerEvent& event) {
    // A tool taken at the press gets the first step. If it declines, it is released, and the drag
    // is then offered to the Drag tools.
    StepDrag(event);
    if (!_activeTool.IsValid()) Offer(event, Mode::Drag);
}

void UIEditorTools::OnDrag(PointerEvent& event) {
    StepDrag(event);
    // Looked up anew, because the step may just have released the tool. A tool without onDrag
    // stays active for its release even though the drag moves on to a parent.
    const std::optional<Tool> tool = TryGetActiveTool(event);
    if (!tool || !tool->onDrag) HandOverDrag(event);
}

void UIEditorTools::Offer(PointerEvent& event, Mode mode) {
    for (int id = 0; id < std::ssize(tools); ++id) {
        const Tool tool = tools[id];
        if (!EventSatisfiesActivationRulePress(event, tool.rule, mode)) continue;
        // A missing onPress counts as acceptance. For a drag the offer is itself the first onDrag
        // call, so that call may already do work.
        const bool takes = mode == Mode::Press ? !tool.onPress || tool.onPress(event) : tool.onDrag(event);
        if (takes) return _activeTool.Set(id, event.pointerId);
    }
}

void UIEditorTools::StepDrag(PointerEvent& event) {
    const std::optional<Tool> tool = TryGetActiveTool(event);
    // Ending goes through OnPointerUp, so a tool that stops by itself still gets its onRelease.
    if (tool && tool->onDrag && !tool->onDrag(event)) OnPointerUp(event);
}

void UIEditorTools::HandOverDrag(PointerEvent& event) const {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent) return;
    // The search starts at the parent, since this object handles drags too and could be found
    // again.
    event.dragObject = EventSystem::FindDragHandler(parent->GetSceneObject());
    event.dragging = false;
}

}  // namespace Korvel::UI
