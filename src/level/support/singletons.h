#pragma once

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"

namespace Korvel::Core {

/// The asset folder of what is looked up by a fixed name rather than named by other content.
inline constexpr std::string_view ResourcesFolder = "Resources";

/// The type's name without its namespaces.
inline std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.find_last_of(':', name.find('<')) + 1);
}

/// Base of a component `T` of which one lives for the whole run. Any further one destroys its own object.
template <class T>
class KorvelComponentSingleton : public Behaviour {
public:
    static bool Exists() { return static_cast<bool>(Known()); }

    /// The known one, else the first in the scene, else a new one.
    static T& Instance() {
        if (!Known()) Known() = Scene::FindComponent<T>();
        if (!Known()) Known() = CreateNewSingleton();
        return *Known();
    }

    /// Absent when there is one already.
    static Ref<T> CreateNewSingleton() {
        SceneObject& object = SceneObject::Create("");
        const Ref<T> created = object.AddComponent<T>();
        if (created) object.SetName(created->GetObjectName());
        return created;
    }

    static void DestroySingleton() {
        if (Known()) DestroyImmediately(Known()->GetSceneObject());
        Known() = nullptr;
    }

    virtual std::string GetObjectName() const { return ShortTypeName(typeid(T)); }

protected:
    void OnCreate() override {
        if (Known() && Known().Get() != this) return DestroyImmediately(GetSceneObject());
        Known() = static_cast<T*>(this);
        GetSceneObject().KeepAcrossScenes();
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Known() { return World::Get<Slot>().instance; }
};

/// Base of an asset `T` of which there is one, in the resources folder under the name of its class.
template <class T>
class SingletonDataAsset : public Asset {
public:
    static T& Instance() {
        const std::string name = ShortTypeName(typeid(T));
        const std::string path = std::string(ResourcesFolder) + "/" + name;
        const Ref<T> instance = AssetStore::Current().TryLoad<T>(path);
        if (!instance) throw AssetError(name + " can not be found at path " + path + "!");
        return *instance;
    }
};

}  // namespace Korvel::Core
