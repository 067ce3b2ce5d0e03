#include "engine/assets/scene_load.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/object_template.h"
#include "engine/scene/scene.h"

namespace Korvel {
namespace {

/// The scene that `asset` is, or an error that says what it is instead. A template and a scene are written alike,
/// and only a scene's text names its type, so the template is the likely mix-up.
const SceneAsset& AsScene(const std::string& path, const Ref<Object>& asset) {
    if (const Ref<SceneAsset> scene = AssetAs<SceneAsset>(asset)) return *scene;
    if (AssetAs<ObjectTemplate>(asset)) {
        throw AssetError(path + " is a template, not a scene: a scene's text begins with \"type\": \"Scene\".");
    }
    throw AssetError(path + " is not a scene.");
}

}  // namespace

void LoadScene(const std::string& path) {
    Scene::Current().ReplaceWith(AsScene(path, AssetStore::Current().Load<Object>(path)).Root());
}

SceneLoad::SceneLoad(const std::string& path, Activation activation)
    : _path(path), _load(AssetStore::Current().LoadAsync(path)) {
    if (activation == Activation::Automatic) AllowActivation();
}

void SceneLoad::AllowActivation() {
    if (std::exchange(_allowed, true)) return;
    _load.OnCompleted(Unbound([path = _path](const AsyncOperation& load) {
        if (load.Status() == OperationStatus::Failed) return;
        Scene::Current().ReplaceWith(AsScene(path, load.Result<Object>()).Root());
        load.Release();
    }));
}

}  // namespace Korvel
