/*
 * Copies a tree of objects in two passes. The first builds the objects and components and notes
 * which copy belongs to which original. The second copies the components' stored data, by which
 * time a reference to a part of the tree can be redirected even if that part was copied last.
 * Place and Release both give the root away, so a cloner delivers its copy once.
 */
#include "engine/scene/tree_cloner.h"

namespace Korvel {

// CopyStructure fills _counterparts and _components while _root is being initialised, so both must
// stay declared before _root.
TreeCloner::TreeCloner(const SceneObject& original, Into into) : _root(CopyStructure(original, into)) {
    for (const auto& [from, to] : _components) {
        CopyStored(from->GetClass().type(), ClassInfo::RecordOf(*from), ClassInfo::RecordOf(*to),
                   [this](Object* target) { return Counterpart(target); });
    }
}

Object* TreeCloner::Counterpart(const Object* original) const {
    const auto found = _counterparts.find(original);
    // References that lead out of the tree keep their target, and null, which is not in the map,
    // comes back as null.
    return found == _counterparts.end() ? const_cast<Object*>(original) : found->second;
}

SceneObject& TreeCloner::Place(const Placement& placement) {
    SceneObject& copy = SceneObject::Adopt(Release(), placement.parent ? &placement.parent->GetSceneObject() : nullptr);
    // Position and rotation are world values, so they are set after adoption, when the parent
    // needed to convert them is known.
    if (placement.position) copy.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) copy.GetTransform().SetRotation(*placement.rotation);
    if (placement.active) copy._activeSelf = *placement.active;
    copy.UpdateActivity();
    return copy;
}

std::unique_ptr<SceneObject> TreeCloner::CopyStructure(const SceneObject& original, Into into) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name, into == Into::Template));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_source = original._source;
    if (into == Into::Scene) copy->_sourceHold = original._source.lock();
    copy->_transform.CopyLocalPlacement(original._transform);
    _counterparts[&original] = copy.get();
    _counterparts[&original._transform] = &copy->_transform;

    for (const auto& component : original._components) {
        if (component->IsDestroyed()) continue;
        Component& twin = copy->Attach(component->GetClass());
        twin.SetEnabled(component->Enabled());
        _counterparts[component.get()] = &twin;
        _components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) SceneObject::Adopt(CopyStructure(*child, into), copy.get());
    return copy;
}

}  // namespace Korvel
