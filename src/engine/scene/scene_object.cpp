/*
 * Builds and rearranges the tree of objects, searches it for components and spreads activity from
 * parents to children. A change of activity first updates the flags of the affected subtree and
 * gathers its components, and only then runs callbacks, so that these see a consistent tree. Adopt
 * and Detach move ownership between a parent's children and the scene's roots, and leave callbacks
 * and activity to their callers. The gathered components lie on one stack held by the scene, which
 * lets a callback show or hide further objects.
 */
#include "engine/scene/scene_object.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/tree_cloner.h"

namespace Korvel {
namespace {

/// A stretch of the scene's shared stack of components that are due a callback. Callbacks may open stretches of their
/// own above it, and the stack is reused, so that showing and hiding allocate nothing.
class DueComponents {
public:
    explicit DueComponents(std::vector<Component*>& stack) : _stack(stack), _first(stack.size()) {}
    ~DueComponents() { _stack.resize(_first); }

    void ForEach(FunctionRef<void(Component&)> visit) const {
        // By index, since a nested stretch may make the stack reallocate. If this one fills slots
        // 0 to 2, a nested one starts at 3 and cuts the stack back to 3 before the visit returns.
        for (std::size_t i = _first; i < _stack.size(); ++i) {
            if (!_stack[i]->IsDestroyed()) visit(*_stack[i]);
        }
    }

private:
    std::vector<Component*>& _stack;
    std::size_t _first;
};

}  // namespace

SceneObject::SceneObject(std::string name, bool isTemplate) : _name(std::move(name)), _isTemplate(isTemplate) {
    // The transform is a member and not an entry of _components, so it gets its object here and
    // not in Attach.
    _transform._object = this;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    SceneObject& object = Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false)),
                                parent ? &parent->GetSceneObject() : nullptr);
    // Activity depends on the parent, so this follows Adopt. There are no components yet, so no
    // callback runs.
    object.UpdateActivity();
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is a number from 0 to 31.");
    if (std::exchange(_layer, layer) != layer) TellPlacementChanged();
}

void SceneObject::TellPlacementChanged() {
    if (_placementListeners == 0) return;
    for (const std::shared_ptr<Component>& component : _components) component->OnPlacementChanged();
}

void SceneObject::SetActive(bool active) {
    // Under a hidden parent only the object's own flag changes; the callbacks wait until the
    // parent is shown.
    if (std::exchange(_activeSelf, active) != active) UpdateActivity();
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    Component& component = Attach(type);
    Awaken(component);
    return component;
}

Component* SceneObject::FindComponent(ComponentTest test) const {
    if (test(_transform)) return &_transform;
    // By index, because `test` may add components. A test that returns false every time visits
    // them all, which is how the collecting searches work.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (!component->IsDestroyed() && test(*component)) return component;
    }
    return nullptr;
}

Component* SceneObject::FindComponentAbove(ComponentTest test) const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (Component* found = object->FindComponent(test)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindComponentBelow(ComponentTest test, Search search) const {
    // This goes by the object's own flag, not by its activity in the hierarchy, so a search can
    // start below a hidden parent or inside a template, whose objects are never active.
    if (search == Search::ActiveOnly && !_activeSelf) return nullptr;
    if (Component* found = FindComponent(test)) return found;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (Component* found = _children[i]->FindComponentBelow(test, search)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Parent() const {
    return _transform._parent ? _transform._parent->_object.Get() : nullptr;
}

SceneObject::List& SceneObject::Siblings() const {
    if (SceneObject* parent = Parent()) return parent->_children;
    // The root of a template is in no list, neither a parent's nor the scene's.
    if (_isTemplate) throw InvalidOperation("The root of a template cannot be moved.");
    return Scene::Current()._roots;
}

SceneObject::List::iterator SceneObject::PlaceAmongSiblings() const {
    return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent && parent->_isTemplate != object->_isTemplate) throw InvalidOperation("A template cannot be a parent.");
    // The parent must be set before Siblings() is called, which picks the list by it.
    object->_transform._parent = parent ? &parent->_transform : nullptr;
    object->_transform.Invalidate();
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = PlaceAmongSiblings();
    // Taken out of the list first, so that the erase removes an empty pointer and doesn't delete
    // the object. The parent is cleared last, because Siblings() still needs it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    _transform._parent = nullptr;
    return self;
}

void SceneObject::MoveUnder(SceneObject* parent) {
    // Checked before Detach: if Adopt threw afterwards, the detached object would be deleted along
    // with its pointer.
    if (_isTemplate || (parent && parent->_isTemplate)) throw InvalidOperation("A template cannot be rearranged.");
    Adopt(Detach(), parent);
}

Component& SceneObject::Attach(const ClassInfo& type) {
    auto component = std::dynamic_pointer_cast<Component>(type.create());
    // Thrown before anything is changed, when the class creates something that isn't a component.
    if (!component) throw InvalidCast(type.id, typeid(Component));
    component->_object = this;
    component->_class = &type;
    ++_componentsRevision;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    // On a hidden object the component stays new, and gets its OnCreate from UpdateActivity when
    // the object is first shown.
    if (!_activeInHierarchy) return;
    component.Create();
    component.UpdateRunning();
}

void SceneObject::UpdateActivity() {
    if (_isTemplate || IsDestroyed()) return;
    std::vector<Component*>& stack = Scene::Current()._dueComponents;
    const DueComponents affected(stack);
    SpreadActivity(stack);
    if (_activeInHierarchy) {
        // All are created even if one of them hides the object again, as a menu does.
        affected.ForEach([](Component& component) { component.Create(); });
    } else {
        // Disabled components are told as well, which is why hiding cancels their coroutines while
        // disabling alone doesn't.
        affected.ForEach([](Component& component) { component.OnHidden(); });
    }
    // Each component looks at its present state, so if an OnCreate has hidden the object again, no
    // OnEnable follows.
    affected.ForEach([](Component& component) { component.UpdateRunning(); });
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && (!Parent() || Parent()->_activeInHierarchy);
    // An unchanged object ends the descent, as everything below it already agrees with it. When a
    // parent is hidden, a child that was switched off itself stays inactive, and its subtree gets
    // no second round of callbacks.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::NotifyHierarchyChanged() {
    std::vector<Component*>& stack = Scene::Current()._dueComponents;
    const DueComponents affected(stack);
    // Gathered before the first callback, because OnHierarchyChanged may rearrange the tree, which
    // the walk doesn't allow.
    ForEachInTree([&](SceneObject& object) {
        for (const auto& component : object._components) stack.push_back(component.get());
    });
    affected.ForEach([](Component& component) {
        // Components that were never shown haven't had their OnCreate, so they aren't told.
        if (component.IsCreated()) component.Guard([&] { component.OnHierarchyChanged(); });
    });
}

void SceneObject::ForEachInTree(FunctionRef<void(SceneObject&)> visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEachInTree(visit);
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    return TreeCloner(original, TreeCloner::Into::Scene).Place(placement);
}

Component& Instantiate(const Component& original, const Placement& placement) {
    TreeCloner cloner(original.GetSceneObject(), TreeCloner::Into::Scene);
    cloner.Place(placement);
    // The cloner is kept after placing the copy because it knows which copied component belongs to
    // the original.
    return static_cast<Component&>(*cloner.Counterpart(&original));
}

void Destroy(const Ref<Object>& target) {
    if (target) Scene::Current().DestroyLater(target);
}

void DestroyImmediately(const Ref<Object>& target) {
    if (target) Scene::Current().DestroyNow(*target);
}

std::shared_ptr<Component> RetainComponent(Component& component) {
    const auto& owned = component.GetSceneObject()._components;
    const auto found = std::ranges::find(owned, &component, &std::shared_ptr<Component>::get);
    // Only added components are held by shared pointers. The transform is part of its object, so
    // it isn't found here and can't be kept alone.
    if (found == owned.end()) throw InvalidOperation("A transform cannot outlive its object.");
    return *found;
}

}  // namespace Korvel
