#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace Korvel::Core {

/// Names the scene objects that components make "owner.id", so that an object leads back to its component.
class LevelStateManager {
public:
    /// The default one is the invalid key.
    struct Key {
        std::string ToString() const;
        auto operator<=>(const Key&) const = default;

        int owner = -1;  ///< The component's start index.
        int id = -1;     ///< Chosen by the owner.
    };

    /// Renames the object. A key can be registered once.
    void RegisterObject(int owner, int id, SceneObject& object);

    /// Absent for a negative owner; any other key must have been registered.
    Ref<SceneObject> GetObject(Key key) const;
    template <class T>
    Ref<T> GetObject(Key key) const {
        const Ref<SceneObject> object = GetObject(key);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Read from the object's name; invalid when that has another form.
    static Key GetKey(const SceneObject& object);
    static Key GetKey(const Ref<Component>& component);

private:
    std::map<Key, Ref<SceneObject>> _objects;
};

}  // namespace Korvel::Core
