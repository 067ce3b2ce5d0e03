/*
 * Answers input 0 with the point's position, worked out afresh on each request from the parent's
 * current transform, or as it stands without a parent.
 */
#include "level/stock/point_component.h"

#include "engine/scene/transform.h"

namespace Korvel {

void PointComponentData::Describe(Fields<PointComponentData>& fields) {
    fields.Base<BaseComponent>().Add("parent", &PointComponentData::parent);
}

Value PointComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    return index == 0 ? Value(WorldPosition()) : Value();
}

Vector3 PointComponentData::WorldPosition() const {
    return _parentTr ? _parentTr->TransformPoint(position) : position;
}

}  // namespace Korvel
