#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// A tree of objects outside the scene, to be copied into it by `Instantiate`.
class ObjectTemplate : public Asset {
public:
    static void Describe(Fields<ObjectTemplate>& fields);

    /// False only early in its own loading.
    bool HasRoot() const { return _root != nullptr; }
    SceneObject& Root() const { return *Ref<SceneObject>(_root.get()); }

private:
    friend class TemplateReader;

    std::unique_ptr<SceneObject> _root;
    bool _complete = false;
};

/// A template whose root's children become the roots of the scene.
class SceneAsset final : public ObjectTemplate {};

}  // namespace Korvel
