/*
 * Sends a world position once at the start, and answers with the current one on request.
 */
#include "components/logic/position_component.h"

#include "engine/scene/transform.h"

namespace Korvel::Core::Components {

void PositionData::Describe(Fields<PositionData>& fields) {
    fields.Base<WiredComponent>().Add("_parent", &PositionData::_parent);
}

void PositionData::Start(const InitArgs& args) {
    // Must be set before the fire below, because `WorldPosition` reads it.
    parentTransform = args.parentTr;
    Fire(StartPosition, WorldPosition());
}

Value PositionData::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == Get ? WorldPosition() : Value();
}

Vector3 PositionData::WorldPosition() const {
    // With the parent at (10, 0, 0), a `position` of (1, 2, 0) gives (11, 2, 0), however the
    // parent is turned.
    return parentTransform ? parentTransform->Position() + position : position;
}

}  // namespace Korvel::Core::Components
