/*
 * Turns a path and a sampling step into a series of poses, one for each placement. `GetEnumerator`
 * pairs the component's own pose with a copy of its settings, `MoveNext` walks the path and stores
 * a local pose, and `WorldSpaceCurrent` carries that pose into the parent's space. `MoveNext` has
 * to return true before a pose is read.
 */
#include "geometry/repeaters/bezier_repeater.h"

#include "engine/core/random.h"

namespace Korvel {

using Data = BezierRepeaterComponentData;

void Data::Step::Describe(Fields<Step>& fields) {
    fields.Add("type", &Step::type).Add("value", &Step::value);
}

void Data::Repeater::Describe(Fields<Repeater>& fields) {
    fields.Add("prefabReferences", &Repeater::prefabReferences)
        .Add("sampleStep", &Repeater::sampleStep)
        .Add("stepPerSpawn", &Repeater::stepPerSpawn)
        .Add("path", &Repeater::path);
}

void Data::Repeater::EnsurePath() {
    if (!path) path = std::make_shared<BezierPath3D>();
}

Ref<Component> Data::Repeater::GetRandomReference() const {
    if (prefabReferences.empty()) return {};
    return prefabReferences[static_cast<std::size_t>(Random::Range(0, static_cast<int>(prefabReferences.size())))];
}

bool Data::Repeater::IsValid() const {
    if (prefabReferences.empty()) return false;
    for (const Ref<Component>& reference : prefabReferences) {
        if (!reference) return false;
    }
    // With a `stepPerSpawn` of 0 the loop in `MoveNext` would not run, and it would return true
    // forever without moving.
    return path && path->PointCount() >= 2 && stepPerSpawn > 0 && sampleStep.value >= 0.00001f;
}

Data::PoseEnumerator::PoseEnumerator(Pose parent, Repeater data) : _parent(parent), _data(std::move(data)) {
    // A path made here stays in this enumerator's copy; the component's settings remain without
    // one.
    _data.EnsurePath();
    _enumerator = _data.path->GetEnumerator(1);
}

bool Data::PoseEnumerator::MoveNext() {
    // With `stepPerSpawn` 3 and a step of 0.1, each placement lies three moves of 0.1 after the
    // last. If the path ends midway, `_current` keeps the previous placement.
    for (int i = 0; i < _data.stepPerSpawn; ++i) {
        const float step = _data.sampleStep.value;
        const bool moved = _data.sampleStep.type == StepType::SmallAccurate ? _enumerator.MoveBezierBySmallAmount(step)
                                                                            : _enumerator.MoveForwardByPercent(step);
        if (!moved) return false;
    }
    _current.position = _enumerator.CurrentPoint();
    _current.rotation = Quaternion::LookRotation(_enumerator.CurrentDirection(), _enumerator.CurrentNormal());
    return true;
}

Pose Data::PoseEnumerator::WorldSpaceCurrent() const {
    // The offset turns with the parent: for a parent at (10, 0, 0) turned half round the y axis,
    // (0, 0, 2) becomes (10, 0, -2).
    return {_parent.position + _parent.rotation * _current.position, _parent.rotation * _current.rotation};
}

void Data::Describe(Fields<Data>& fields) {
    fields.Base<BaseComponent>().Add("rotation", &Data::rotation).Add("repeater", &Data::repeater);
}

Data::PoseEnumerator Data::GetEnumerator() const {
    return PoseEnumerator({position, rotation}, repeater);
}

void BezierRepeater::Describe(Fields<BezierRepeater>& fields) {
    fields.Add("repeater", &BezierRepeater::repeater);
}

}  // namespace Korvel
