#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Korvel::HyperCasualSetup {

class BezierMovementComponentData;

/// On-screen buttons that send a Bezier mover its inputs by hand.
class BezierMovementDebugPanel final : public Behaviour {
public:
    /// The panel's controls, laid out in text.
    static constexpr const char* TemplatePath = "movement/bezier_debug_buttons";

    static void Describe(Fields<BezierMovementDebugPanel>& fields);

    /// A panel under `parent`, which its level's end takes with it.
    static SceneObject& Create(BezierMovementComponentData& data, Transform& parent);

    /// Sends one input; the float inputs take the parsed text of their fields, and 0 for text that isn't a number.
    void Send(int input);

    Ref<BezierMovementComponentData> _data;
    std::string _indexString;
    std::string _dampingString;
    std::string _directionString;

private:
    void Wire(std::string_view button, int input);
    void Follow(std::string_view field, std::string& text);
};

}  // namespace Korvel::HyperCasualSetup
