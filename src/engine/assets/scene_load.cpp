#include "engine/assets/scene_load.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/object_template.h"
#include "engine/scene/scene.h"

namespace Korvel {

void LoadScene(const std::string& path) {
    Scene::Current().ReplaceWith(AssetStore::Current().Load<SceneAsset>(path)->Root());
}

SceneLoad::SceneLoad(const std::string& path, Activation activation) : _load(AssetStore::Current().LoadAsync(path)) {
    if (activation == Activation::Automatic) AllowActivation();
}

void SceneLoad::AllowActivation() {
    if (std::exchange(_allowed, true)) return;
    _load.OnCompleted(Unbound([](const AsyncOperation& load) {
        if (load.Status() == OperationStatus::Failed) return;
        Scene::Current().ReplaceWith(load.Result<Asset>().Cast<SceneAsset>()->Root());
        load.Release();
    }));
}

}  // namespace Korvel
