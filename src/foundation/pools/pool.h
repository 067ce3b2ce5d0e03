#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Korvel {

/// Idle copies of one scene object, by their component `T`. The original is hidden and never handed out.
template <class T>
class Pool {
public:
    static void Describe(Fields<Pool>& fields) { fields.Add("referenceObject", &Pool::referenceObject); }

    /// For a pool that is read from content: its owner calls `Init`.
    Pool() = default;
    explicit Pool(Ref<T> reference) : referenceObject(std::move(reference)) { Init(); }

    void Init() {
        if (!std::exchange(_initialized, true)) referenceObject->GetSceneObject().SetActive(false);
    }

    /// Shows the copy that was recycled last and still exists, or else a new one.
    Ref<T> New(const Ref<Transform>& parent) {
        while (!_objects.empty()) {
            Ref<T> copy = _objects.back();
            _objects.pop_back();
            if (!copy) continue;
            copy->GetSceneObject().SetActive(true);
            copy->GetTransform().SetParent(parent, Keep::LocalPose);
            return copy;
        }
        return Instantiate(referenceObject, {.parent = parent, .active = true});
    }

    void Recycle(Ref<T> copy) {
        copy->GetSceneObject().SetActive(false);
        _objects.push_back(std::move(copy));
    }

    Ref<T> referenceObject;

private:
    std::vector<Ref<T>> _objects;
    bool _initialized = false;
};

}  // namespace Korvel
