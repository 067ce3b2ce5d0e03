#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields/type_registry.h"
#include "engine/core/ref.h"

namespace Korvel {

class SceneObject;
class Transform;

/// A part of a scene object, which owns it.
class Component : public Object {
public:
    static void Describe(Fields<Component>&) {}

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const;
    /// The name of its object.
    const std::string& Name() const;

    /// The class that it was added as. A transform has none.
    const ClassInfo& GetClass() const { return *_class; }

    /// Gates the callbacks only: a disabled component can still be called.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// Whether `OnCreate` has been called.
    bool IsCreated() const { return _stage != Stage::New; }

    /// Shorthands for the look-ups of its object; defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren() const;

    /// Runs one of this component's callbacks for the engine: an exception is logged with the object's name.
    template <class F>
    void Guard(const F& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

protected:
    /// Once, when its object is first active, enabled or not. Everything made or shown with it exists by now.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active; the first time, after the `OnCreate` of all that came with it.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it and to its object still work.
    virtual void OnDestroy() {}
    /// Its object or one above it has a new parent or a new place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// Its object's transform or one above it moved, or its object's layer changed, while the object has listeners
    /// (`SceneObject::ListenToPlacement`). The transform is told once until its new placement is read.
    virtual void OnPlacementChanged() {}

private:
    friend class Behaviour;
    friend class Scene;
    friend class SceneObject;

    enum class Stage { New, Creating, Created, Dying };

    void Create();
    /// Calls `OnEnable` or `OnDisable` if one is due.
    void UpdateRunning();
    void Die();
    void Report(const std::exception& error) const;

    virtual void JoinFrame() {}
    virtual void LeaveFrame() {}
    virtual void OnHidden() {}

    Ref<SceneObject> _object;
    const ClassInfo* _class = nullptr;
    Stage _stage = Stage::New;
    bool _enabled = true;
    bool _running = false;
};

}  // namespace Korvel
