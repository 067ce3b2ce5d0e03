#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/scene/transform.h"

namespace Korvel {

/// Whether a search also looks at hidden objects.
enum class Search { ActiveOnly, IncludeInactive };

/// Where a copy goes. What is left out stays as the original has it, relative to the new parent.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vector3> position;     ///< In the world.
    std::optional<Quaternion> rotation;  ///< In the world.
    std::optional<bool> active;
};

/// A node of the scene, which owns its children and its components.
///
/// The objects of a template are the same class, but stand outside the scene: they are never active and get no
/// callbacks.
class SceneObject final : public Object {
public:
    /// A new empty object in the scene, at the origin of `parent`.
    static SceneObject& Create(std::string name, const Ref<Transform>& parent = {});

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// From 0 to 31: a bit of the masks that cameras and physics queries filter by.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// While any listens, its components hear `OnPlacementChanged`; a count, so each listener adds and removes itself.
    void ListenToPlacement(bool listen) { _placementListeners += listen ? 1 : -1; }
    /// Moves on whenever a component is added to it or destroyed, so that what was learnt of its components can be kept
    /// until then.
    int ComponentsRevision() const { return _componentsRevision; }

    Transform& GetTransform() const { return _transform; }
    bool IsTemplate() const { return _isTemplate; }

    /// Its own flag, whatever its parents' are.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// A root object with this set survives the loading of another scene.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    /// On an active object, `OnCreate` and `OnEnable` run inside this call.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    /// Lets `configure` fill the fields before any callback runs.
    template <std::derived_from<Component> T, class F>
    T& AddComponent(const F& configure) {
        T& component = static_cast<T&>(Attach(ClassOf<T>()));
        configure(component);
        Awaken(component);
        return component;
    }
    Component& AddComponent(const ClassInfo& type);

    /// The first component that is a `T`, a class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        return CastTo<T>(FindComponent(IsA<T>));
    }
    /// Looks here, then upwards; hidden objects count.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return CastTo<T>(FindComponentAbove(IsA<T>));
    }
    /// Looks here, then downwards, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::IncludeInactive) const {
        return CastTo<T>(FindComponentBelow(IsA<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        FindComponent(CollectInto(found));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::IncludeInactive) const {
        std::vector<Ref<T>> found;
        FindComponentBelow(CollectInto(found), search);
        return found;
    }
    /// Calls `visit` with each `T` of this object, without allocating. It may add and destroy components.
    template <class T, class F>
    void ForEachComponent(const F& visit) const {
        FindComponent([&](Component& each) {
            if (T* found = dynamic_cast<T*>(&each)) visit(*found);
            return false;
        });
    }

    using ComponentTest = FunctionRef<bool(Component&)>;
    /// The first component that passes `test`, the transform being the first of all; null when none does.
    Component* FindComponent(ComponentTest test) const;
    Component* FindComponentAbove(ComponentTest test) const;
    Component* FindComponentBelow(ComponentTest test, Search search) const;

private:
    friend class Scene;
    friend class TemplateReader;
    friend class Transform;
    friend class TreeCloner;
    friend std::shared_ptr<Component> RetainComponent(Component& component);

    using List = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    static constexpr auto IsA = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    template <class T>
    static Ref<T> CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static auto CollectInto(std::vector<Ref<T>>& found) {
        return [&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return false;
        };
    }

    SceneObject(std::string name, bool isTemplate);

    SceneObject* Parent() const;
    List& Siblings() const;
    List::iterator PlaceAmongSiblings() const;
    /// Puts a parentless object under `parent`, or among the scene's roots, without any callback.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject* parent);

    Component& Attach(const ClassInfo& type);
    void Awaken(Component& component);

    /// Brings the subtree's activity in line with its flags, and runs the callbacks that this is due.
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyHierarchyChanged();
    void TellPlacementChanged();
    /// This object, then its descendants. `visit` must leave the hierarchy alone.
    void ForEachInTree(FunctionRef<void(SceneObject&)> visit);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    int _placementListeners = 0;
    int _componentsRevision = 0;
    bool _isTemplate;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _keptAcrossScenes = false;
    bool _dying = false;
    mutable Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;  ///< A destroyed one stays until the frame ends.
    List _children;
    std::weak_ptr<void> _source;        ///< The hold on the asset that it was read or copied from.
    std::shared_ptr<void> _sourceHold;  ///< Keeps that asset loaded while this object is in the scene.
};

/// Copies an object, of a template or of the scene, with its descendants and their stored fields. References inside
/// the tree lead to the copies. If the copy is active, `OnCreate` and `OnEnable` run inside this call.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});
/// Copies the component's object, and returns the component's counterpart.
Component& Instantiate(const Component& original, const Placement& placement = {});
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    if constexpr (std::same_as<T, SceneObject>) {
        return Instantiate(*original, placement);
    } else {
        return dynamic_cast<T&>(Instantiate(dynamic_cast<const Component&>(*original), placement));
    }
}

/// Destroys a component, or a scene object with its descendants, at the end of the frame. An absent one is ignored.
void Destroy(const Ref<Object>& target);
/// The same, at once. The memory lasts until the end of the frame, so a method may destroy its own object.
void DestroyImmediately(const Ref<Object>& target);

std::shared_ptr<Component> RetainComponent(Component& component);
/// A strong reference, for the rare component that must go on acting after its object is destroyed.
template <std::derived_from<Component> T>
std::shared_ptr<T> Retain(T& component) {
    return std::static_pointer_cast<T>(RetainComponent(component));
}

template <class T>
Ref<T> Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return GetSceneObject().GetComponentInParent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren() const {
    return GetSceneObject().GetComponentInChildren<T>();
}

}  // namespace Korvel
