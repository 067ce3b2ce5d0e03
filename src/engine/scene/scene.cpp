/*
 * Drives behaviours through the phases of a frame and destroys objects in stages. A behaviour
 * takes a slot in the running list when it becomes active and empties it when it stops.
 * Destruction first tells the components, then moves the tree to a graveyard and marks it
 * destroyed; EndFrame releases it and closes the gaps in the list. Callbacks may create, hide or
 * destroy objects at almost any point, so the loops that run them go by index or over copies.
 */
#include "engine/scene/scene.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/tree_cloner.h"

namespace Korvel {

Scene::Scene() {
    World::On(FramePhase::PhysicsScripts, Bind(this, [this] {
                  StartPending();
                  CallStarted(&Behaviour::OnPhysicsStep);
              }));
    World::On(FramePhase::Scripts, Bind(this, [this] {
                  StartPending();
                  CallStarted(&Behaviour::OnFrame);
              }));
    // Nothing is started here, so a behaviour enabled during the scripts phase gets no late call
    // until a later round has run its OnStart.
    World::On(FramePhase::LateScripts, Bind(this, [this] { CallStarted(&Behaviour::OnLateFrame); }));
    World::On(FramePhase::Destruction, Bind(this, &Scene::EndFrame));
    World::Current().onShutdown += Bind(this, &Scene::Clear);

    Application& application = World::Get<Application>();
    application.onFocus +=
        Bind(this, [this](bool focus) { Broadcast([=](Behaviour& each) { each.OnApplicationFocus(focus); }); });
    application.onPause +=
        Bind(this, [this](bool paused) { Broadcast([=](Behaviour& each) { each.OnApplicationPause(paused); }); });
    application.onQuit += Bind(this, [this] { Broadcast([](Behaviour& each) { each.OnApplicationQuit(); }); });
}

Ref<SceneObject> Scene::FindObject(std::string_view name, Search search) {
    return Current().FindFirstObject([&](const SceneObject& object) { return object.Name() == name; }, search);
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

int Scene::ObjectCount() const {
    int count = 0;
    for (const auto& root : _roots) root->ForEachInTree([&](SceneObject&) { ++count; });
    return count;
}

void Scene::ReplaceWith(const SceneObject& content) {
    // Roots() returns a copy, because destroying a root changes _roots. A callback may already
    // have destroyed a later one, hence the test of the reference.
    for (const Ref<SceneObject>& root : Roots()) {
        if (root && !root->_keptAcrossScenes) DestroyObject(*root);
    }
    // Every new root is in place and marked active before the first callback, so that they can find each other.
    const std::unique_ptr<SceneObject> copy = TreeCloner(content, TreeCloner::Into::Scene).Release();
    std::vector<Component*> awakened;
    for (auto& child : copy->_children) SceneObject::Adopt(std::move(child), nullptr).SpreadActivity(awakened);
    // Two passes, so that every OnCreate has been called before the first OnEnable. A component
    // destroyed in between stays in memory until EndFrame, and both calls do nothing for it.
    for (Component* component : awakened) component->Create();
    for (Component* component : awakened) component->UpdateRunning();
}

void Scene::DestroyNow(Object& target) {
    auto* component = dynamic_cast<Component*>(&target);
    auto* object = component ? &component->GetSceneObject() : dynamic_cast<SceneObject*>(&target);
    if (!object || object->IsTemplate() || component == &object->GetTransform()) {
        throw InvalidOperation("Only the scene's objects and their added components can be destroyed.");
    }
    component ? DestroyComponent(*component) : DestroyObject(*object);
}

Component* Scene::FindFirst(SceneObject::ComponentTest test, Search search) const {
    for (const auto& root : _roots) {
        if (Component* found = root->FindComponentBelow(test, search)) return found;
    }
    return nullptr;
}

Ref<SceneObject> Scene::FindFirstObject(FunctionRef<bool(const SceneObject&)> test, Search search) const {
    // Each object's transform is tested as a component, so objects to which nothing was added are
    // found too.
    const Component* found = FindFirst([&](Component& each) { return test(each.GetSceneObject()); }, search);
    return found ? &found->GetSceneObject() : nullptr;
}

void Scene::Join(Behaviour& behaviour) {
    behaviour._frameSlot = _running.size();
    _running.push_back(&behaviour);
    // One that leaves and rejoins before its start is listed twice; StartPending still starts it
    // once.
    if (!behaviour._started) _unstarted.emplace_back(behaviour);
}

void Scene::Leave(Behaviour& behaviour) {
    // The slot is emptied rather than erased, so that loops in progress and the slot numbers of
    // the others stay right.
    _running[behaviour._frameSlot] = nullptr;
    _runningHasGaps = true;
}

void Scene::StartPending() {
    // The size is read anew each time, so behaviours enabled by an OnStart are started in this
    // same round.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Behaviour* behaviour = _unstarted[i].Get();
        // The exchange comes last: a disabled behaviour keeps _started false, and Join lists it
        // again when it is enabled.
        if (!behaviour || !behaviour->IsActiveAndEnabled() || std::exchange(behaviour->_started, true)) continue;
        behaviour->Guard([&] { behaviour->OnStart(); });
    }
    _unstarted.clear();
}

void Scene::CallStarted(void (Behaviour::*callback)()) {
    // One that joins meanwhile waits for the next round, so none is called twice.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        Behaviour* behaviour = _running[i];
        if (behaviour && behaviour->_started) behaviour->Guard([&] { (behaviour->*callback)(); });
    }
}

void Scene::Broadcast(FunctionRef<void(Behaviour&)> notify) {
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // Unlike CallStarted, this also reaches behaviours whose OnStart is still to come.
        if (Behaviour* behaviour = _running[i]) behaviour->Guard([&] { notify(*behaviour); });
    }
}

void Scene::DestroyObject(SceneObject& object) {
    if (std::exchange(object._dying, true)) return;
    // With _dying set the object counts as hidden, so running components below it get OnDisable
    // before the first OnDestroy here.
    object.UpdateActivity();

    // `OnDestroy` may move objects into the tree or out of it, or destroy one above it, so look again until all know.
    while (!object.IsDestroyed()) {
        std::vector<Component*> untold;
        object.ForEachInTree([&](SceneObject& each) {
            for (const auto& component : each._components) {
                if (component->_stage != Component::Stage::Dying) untold.push_back(component.get());
            }
        });
        if (untold.empty()) return Bury(object);
        for (Component* component : untold) {
            // An earlier OnDestroy may have buried this component, or moved it out of the tree, in
            // which case it lives on.
            if (!component->IsDestroyed() && component->GetTransform().IsUnder(object._transform)) component->Die();
        }
    }
}

void Scene::Bury(SceneObject& object) {
    // Only the ownership moves, so `object` stays valid for the walk below.
    _graveyard.push_back(object.Detach());
    object.ForEachInTree([](SceneObject& each) {
        for (const auto& component : each._components) component->MarkDestroyed();
        ++each._componentsRevision;
        each._transform.MarkDestroyed();
        each.MarkDestroyed();
    });
}

void Scene::DestroyComponent(Component& component) {
    _withDeadComponents.emplace_back(component.GetSceneObject());
    component.Die();
    component.MarkDestroyed();
    // Makes holders of an earlier look-up, such as KeptComponent, search again.
    ++component.GetSceneObject()._componentsRevision;
}

void Scene::EndFrame() {
    // Objects doomed by these callbacks are appended and destroyed in the same pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Object* target = _doomed[i].Get()) Guarded("Destroy", [&] { DestroyNow(*target); });
    }
    _doomed.clear();

    for (const Ref<SceneObject>& object : std::exchange(_withDeadComponents, {})) {
        if (object) std::erase_if(object->_components, [](const auto& each) { return each->IsDestroyed(); });
    }
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();

    if (std::exchange(_runningHasGaps, false)) {
        std::erase(_running, nullptr);
        // Slots A, gap, B become A, B, so B's number goes from 2 to 1; with the old number, Leave
        // would miss its entry.
        for (std::size_t i = 0; i < _running.size(); ++i) _running[i]->_frameSlot = i;
    }
}

void Scene::Clear() {
    // An OnDestroy may create new roots, so this goes on until none is left.
    while (!_roots.empty()) {
        DestroyObject(*_roots.back());
        EndFrame();
    }
    EndFrame();
}

}  // namespace Korvel
