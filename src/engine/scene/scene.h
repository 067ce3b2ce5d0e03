#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

/// The world's objects: owns the roots, calls the behaviours, and carries out destruction.
class Scene final : public Object {
public:
    static Scene& Current() { return World::Get<Scene>(); }

    Scene();

    /// The first `T`, a class or an interface, in hierarchy order.
    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        return SceneObject::CastTo<T>(Current().FindFirst(SceneObject::IsA<T>, search));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        Current().FindFirst(SceneObject::CollectInto(found), search);
        return found;
    }
    static Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);

    std::vector<Ref<SceneObject>> Roots() const;
    /// Hidden ones included.
    int ObjectCount() const;

    /// Destroys every root that isn't kept across scenes, then makes copies of the children of `content` the roots.
    void ReplaceWith(const SceneObject& content);

    void DestroyLater(const Ref<Object>& target) { _doomed.push_back(target); }
    void DestroyNow(Object& target);

private:
    friend class Behaviour;
    friend class SceneObject;

    Component* FindFirst(SceneObject::ComponentTest test, Search search) const;
    Ref<SceneObject> FindFirstObject(FunctionRef<bool(const SceneObject&)> test, Search search) const;

    void Join(Behaviour& behaviour);
    void Leave(Behaviour& behaviour);
    void StartPending();
    void CallStarted(void (Behaviour::*callback)());
    void Broadcast(FunctionRef<void(Behaviour&)> notify);

    void DestroyObject(SceneObject& object);
    void Bury(SceneObject& object);
    void DestroyComponent(Component& component);
    void EndFrame();
    void Clear();

    SceneObject::List _roots;
    std::vector<Behaviour*> _running;  ///< Each clears its slot as it leaves; the gaps close at the end of the frame.
    bool _runningHasGaps = false;
    std::vector<Ref<Behaviour>> _unstarted;
    std::vector<Component*> _dueComponents;
    std::vector<Ref<Object>> _doomed;
    std::vector<Ref<SceneObject>> _withDeadComponents;
    SceneObject::List _graveyard;  ///< Destroyed, but perhaps still on the call stack.
};

}  // namespace Korvel
