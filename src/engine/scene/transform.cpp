/*
 * Stores placement relative to the parent and works out world placement only when it is asked for.
 * The setters write local values and call Invalidate, which marks this transform and those below
 * it stale. The next world read then goes through Resolve, which first brings the parent up to
 * date. World setters convert their argument into the parent's space and pass it to the local
 * ones. Walks downward use the child list of the owning SceneObject, walks upward use _parent.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

// Divides axis by axis. A zero scale gives 0 instead of an infinity or NaN that would spread into
// stored placements.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    // The exchange stores the new value and yields the old one, so setting an equal position
    // leaves the subtree's cached placements alone.
    if (std::exchange(_localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (_localRotation == rotation) return;
    _localRotation = rotation.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::CopyLocalPlacement(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation.Normalized() : rotation);
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

// Undoes the outermost parent first, then this rotation, then this scale, the reverse of how
// Resolve composes them. Under a parent scaled by 2, with an own scale of 3 and no rotations, 12
// becomes 6 and then 2.
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    if (_parent) vector = _parent->InverseTransformVector(vector);
    return Unscale(_localRotation.Inverse() * vector, _localScale);
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    if (parent.Get() == _parent) return;
    // IsUnder also holds for the transform itself, so this rejects self-parenting as well as
    // cycles, before anything has changed.
    if (parent && parent->IsUnder(*this)) throw InvalidOperation("An object cannot be put under itself.");
    // Pose and scale are copied before the move, because afterwards the world values would be
    // derived from the new parent.
    const Pose pose = GetPose();
    const Vector3 scale = LossyScale();
    SceneObject& object = GetSceneObject();
    object.MoveUnder(parent ? &parent->GetSceneObject() : nullptr);
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        // A world scale of 6 under a parent scaled by 2 is stored as 3.
        SetLocalScale(_parent ? Unscale(scale, _parent->LossyScale()) : scale);
    }
    object.UpdateActivity();
    object.NotifyHierarchyChanged();
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject()._children.size());
}

Transform& Transform::GetChild(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it just as for one past
    // the end.
    return GetSceneObject()._children.at(static_cast<std::size_t>(index))->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    for (const auto& child : GetSceneObject()._children) children.emplace_back(child->GetTransform());
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    // For "Body/Arm" the name is "Body" and the child goes on with "Arm". At the last name the min
    // keeps substr within the path, and the empty rest makes that child return itself. The first
    // child of a matching name decides: a later sibling of the same name is not tried.
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : GetSceneObject()._children) {
        if (child->Name() == name)
            return child->GetTransform().Find(path.substr(std::min(name.size() + 1, path.size())));
    }
    return {};
}

Ref<Transform> Transform::FindDescendant(std::string_view name) {
    for (const auto& child : GetSceneObject()._children) {
        if (child->Name() == name) return child->GetTransform();
        if (Ref<Transform> found = child->GetTransform().FindDescendant(name)) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    SceneObject& object = GetSceneObject();
    if (object.IsTemplate() && !_parent) return 0;
    return static_cast<int>(object.PlaceAmongSiblings() - object.Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = GetSceneObject();
    auto& siblings = object.Siblings();
    const auto from = object.PlaceAmongSiblings();
    // The object is in this list itself, so the upper bound is at least 0. Among four siblings, 9
    // becomes 3 and -1 becomes 0.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Only the span between both places shifts, and the others keep their order. Moving B to index
    // 3 in A B C D gives A C D B.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    object.NotifyHierarchyChanged();
}

void Transform::Resolve() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        const WorldPlacement& above = _parent->Resolved();
        // The version grows with each recomputation, so a remembered number differs once the
        // placement has been resolved anew.
        _world = {above.matrix * local, above.rotation * _localRotation, Vector3::Scale(above.scale, _localScale),
                  _world.version + 1};
    } else {
        _world = {local, _localRotation, _localScale, _world.version + 1};
    }
    _stale = false;
}

void Transform::Invalidate() {
    // A stale transform has stale descendants, so the walk can stop here, and repeated moves
    // between two reads cost next to nothing. Resolve keeps this rule by refreshing the parent
    // before it clears its own flag.
    if (std::exchange(_stale, true)) return;
    SceneObject& object = GetSceneObject();
    object.TellPlacementChanged();
    for (const auto& child : object._children) child->GetTransform().Invalidate();
}

}  // namespace Korvel
